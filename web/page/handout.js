// «Раздаточный материал…»: every step of the run prepared, each on an A4 page of its own, the
// orientation chosen; printed through a print stylesheet and the browser's printing, which can
// save a PDF. The browser's own printing (Ctrl+P) prints it too while a run is prepared.
function PrintedHandout(binding, painter, menuBar, dialogs) {
  'use strict';

  const { core, lesson } = binding;
  const Handout = byId('Handout');
  const HandoutDialog = byId('HandoutDialog');
  const N16 = byId('N16');
  let pageStyle = null;

  // Each step's page: the title and «Шаг k из n», the picture as SVG (vectors, sharp on paper),
  // the sentence, the result after the last step, and the pseudocode with the line carried out
  // marked.
  function stepPage(title, step) {
    const article = document.createElement('article');
    article.className = 'handout-step';
    const heading = document.createElement('header');
    const titled = document.createElement('h2');
    titled.textContent = title;
    const progress = document.createElement('span');
    progress.textContent = step.progress;
    heading.append(titled, progress);
    const picture = document.createElement('div');
    picture.className = 'handout-picture';
    picture.innerHTML = step.svg.replace(/^<\?xml[^>]*>\s*/, '');
    const sentence = document.createElement('p');
    sentence.textContent = step.sentence;
    const result = document.createElement('p');
    result.className = 'handout-result';
    result.textContent = step.result;
    const code = document.createElement('ol');
    step.pseudocode.forEach((text, i) => {
      const line = document.createElement('li');
      line.textContent = core.codeLineShown(text, i === step.line);
      if (i === step.line) line.className = 'current';
      code.append(line);
    });
    article.append(heading, picture, sentence, result, code);
    return article;
  }

  function make(orientation) {
    const handout = lesson.handout(painter.shapeMarks());
    Handout.className = orientation;
    Handout.replaceChildren(...handout.steps.map((step) => stepPage(handout.title, step)));
    pageStyle?.remove();
    pageStyle = document.createElement('style');
    pageStyle.textContent = `@page { size: A4 ${orientation}; margin: 15mm; }`;
    document.head.append(pageStyle);
    document.body.classList.add('printing-handout');
  }

  function clear() {
    document.body.classList.remove('printing-handout');
    Handout.replaceChildren();
    pageStyle?.remove();
    pageStyle = null;
  }

  HandoutDialog.addEventListener('close', () => {
    if (HandoutDialog.returnValue !== 'print') return;
    make(HandoutDialog.querySelector('input[name="orientation"]:checked').value);
    window.print();
  });
  window.addEventListener('beforeprint', () => {
    if (!document.body.classList.contains('printing-handout') && lesson.controls().handoutEnabled) make('portrait');
  });
  window.addEventListener('afterprint', clear);

  menuBar.onItem(N16, () => {
    if (!isDisabled(N16)) dialogs.open(HandoutDialog, HandoutDialog.querySelector('input[name="orientation"]:checked'));
  });
  binding.onMirror((c) => setDisabled(N16, !c.handoutEnabled));
}
