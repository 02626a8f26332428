// «Раздаточный материал…»: the run's steps on A4 class sheets, 2 to 4 a page, portrait or
// landscape, or a worksheet with blanks and the answer key, chosen in a dialog that shows the
// page. The core places every text, line, frame and picture; the page puts each where it
// prints, in millimetres, and prints through a print stylesheet and the browser's printing,
// which can save a PDF. The browser's own printing (Ctrl+P) prints it too while a run is
// prepared, as the dialog offers it first.
function PrintedHandout(binding, menuBar, dialogs) {
  'use strict';

  const { core, lesson } = binding;
  const Handout = byId('Handout');
  const HandoutDialog = byId('HandoutDialog');
  const HandoutSteps = byId('HandoutSteps');
  const PagePicture = byId('HandoutPagePicture');
  const N16 = byId('N16');
  const SvgSpace = 'http://www.w3.org/2000/svg';
  let pageStyle = null;

  const svgElement = (name, attributes) => {
    const element = document.createElementNS(SvgSpace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  };

  // The dialog's choice: {stepsPerPage, landscape, worksheet}.
  function choice() {
    return {
      stepsPerPage: Number(HandoutSteps.value),
      landscape: HandoutDialog.querySelector('input[name="orientation"]:checked').value === 'landscape',
      worksheet: HandoutDialog.querySelector('input[name="kind"]:checked').value === 'worksheet',
    };
  }

  // The page as the choice lays it out, each step's cell numbered.
  function showPagePicture() {
    const chosen = choice();
    const plan = core.handoutPlan(chosen.stepsPerPage, chosen.landscape, chosen.worksheet);
    PagePicture.setAttribute('viewBox', `-2 -2 ${plan.width + 4} ${plan.height + 4}`);
    PagePicture.replaceChildren(
      svgElement('rect', { width: plan.width, height: plan.height, class: 'sheet' }),
      ...plan.cells.flatMap(([x, y, width, height], n) => {
        const label = svgElement('text', { x: x + width / 2, y: y + height / 2 });
        label.textContent = String(n + 1);
        return [svgElement('rect', { x, y, width, height, class: 'cell' }), label];
      }),
    );
  }

  function openDialog() {
    const { fewestHandoutSteps: fewest, mostHandoutSteps: most } = core;
    if (!HandoutSteps.options.length)
      for (let steps = fewest; steps <= most; steps++) HandoutSteps.append(new Option(String(steps)));
    byId('HandoutStepsLabel').textContent = pageText('stepsPerPage').replace('%1', fewest).replace('%2', most);
    showPagePicture();
    dialogs.open(HandoutDialog, HandoutSteps);
  }
  HandoutDialog.addEventListener('change', showPagePicture);

  const mm = (length) => `${length}mm`;
  const placed = (element, [left, top, width, height]) => {
    Object.assign(element.style, { left: mm(left), top: mm(top), width: mm(width), height: mm(height) });
    return element;
  };

  // One sheet: the pictures as SVG showing their parts, then the frames and lines, then the texts.
  function sheetOf(content, width, height) {
    const sheet = document.createElement('article');
    sheet.className = 'handout-page';
    for (const picture of content.pictures) {
      const holder = placed(document.createElement('div'), picture.box);
      holder.className = 'handout-picture';
      holder.innerHTML = picture.svg.replace(/^<\?xml[^>]*>\s*/, '');
      const svg = holder.firstElementChild;
      svg.setAttribute('viewBox', picture.part.join(' '));
      svg.setAttribute('width', mm(picture.box[2]));
      svg.setAttribute('height', mm(picture.box[3]));
      sheet.append(holder);
    }
    const strokes = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, class: 'handout-strokes' });
    for (const frame of content.frames) {
      const [x, y, w, h] = frame.box;
      strokes.append(svgElement('rect', { x, y, width: w, height: h, fill: 'none', stroke: frame.ink, 'stroke-width': frame.width }));
    }
    for (const line of content.lines)
      strokes.append(svgElement('line', { x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, stroke: line.ink, 'stroke-width': line.width }));
    sheet.append(strokes);
    for (const text of content.texts) {
      const element = placed(document.createElement('p'), text.box);
      element.className = text.monospace ? 'handout-text code' : 'handout-text';
      Object.assign(element.style, { fontSize: `${text.points}pt`, fontWeight: text.bold ? 'bold' : 'normal', textAlign: text.align });
      element.textContent = text.text;
      sheet.append(element);
    }
    return sheet;
  }

  function make(chosen) {
    const printed = lesson.handout(chosen.stepsPerPage, chosen.landscape, chosen.worksheet);
    const orientation = chosen.landscape ? 'landscape' : 'portrait';
    Handout.className = orientation;
    Handout.replaceChildren(...printed.pages.map((content) => sheetOf(content, printed.width, printed.height)));
    pageStyle?.remove();
    pageStyle = document.createElement('style');
    pageStyle.textContent = `@page { size: A4 ${orientation}; margin: 0; }`;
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
    make(choice());
    window.print();
  });
  window.addEventListener('beforeprint', () => {
    if (!document.body.classList.contains('printing-handout') && lesson.controls().handoutEnabled)
      make({ stepsPerPage: core.fewestHandoutSteps, landscape: false, worksheet: false });
  });
  window.addEventListener('afterprint', clear);

  menuBar.onItem(N16, () => {
    if (!isDisabled(N16)) openDialog();
  });
  binding.onMirror((c) => setDisabled(N16, !c.handoutEnabled));
  return { make, clear };
}
