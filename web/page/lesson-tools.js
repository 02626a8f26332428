// Setting up a lesson in seconds and handing it out: a tree from a list or at random, taking
// changes back, the lesson's link in the page's address, the lesson saved as a page, and a
// printed handout. The rules are the core's; this script shows its dialogs and forwards.

// `page` gives what the page's script has: core() and lesson() once started, handle(), mirror(),
// showError(), openDialog(), download(), showExplanations(), showPicture(), useLanguage(),
// shapeMarks() (whether «Метки не только цветом» is on), showPractice() (opens the
// explanations, where practice asks its questions). Called by the page's last script once
// the page is parsed, before anything changes it.
function LessonTools(page) {
  'use strict';

  // The page as it came: saved with a lesson in it, it is a page of its own that opens at
  // that lesson. Kept as a copy of the document, written out only when saved.
  const PageCopy = document.documentElement.cloneNode(true);
  const pageSource = () => '<!DOCTYPE html>\n' + PageCopy.outerHTML;

  const byId = (id) => document.getElementById(id);
  const isDisabled = (item) => item.getAttribute('aria-disabled') === 'true';
  const setDisabled = (item, disabled) => {
    if (isDisabled(item) !== disabled) item.setAttribute('aria-disabled', String(disabled));
  };

  // ---- A tree from a list, or at random ----------------------------------------------------

  const TreeFromList = byId('TreeFromList');
  const KeyList = byId('KeyList');

  const ListNote = byId('ListNote');
  let pasteReading = 0; // counts the long pastes begun; one is read while it is the last
  let reading = false;

  // The dialog closes with «Создать» only when the list reads; otherwise the error box says why
  // and the dialog stays open with the text as typed.
  TreeFromList.querySelector('form').addEventListener('submit', (event) => {
    if (event.submitter?.value !== 'create') return;
    if (reading) {
      event.preventDefault(); // the paste is still being read
      return;
    }
    let error = '';
    page.handle(() => (error = page.lesson().createFromList(KeyList.value)));
    if (error) event.preventDefault();
  });

  // A paste longer than the core's longestPaste does not go into the field as it is: the field's
  // text with it is read by the core in parts, each well within a frame, and replaced by the
  // keys it gives (the same tree) with a note. A paste with a fault is refused, the list kept.
  async function pasteLong(text) {
    const lesson = page.lesson();
    const before = KeyList.value;
    // The field's text as the paste leaves it, in three pieces: joined, it would be copied whole.
    const pieces = [before.slice(0, KeyList.selectionStart), text, before.slice(KeyList.selectionEnd)];
    const paste = ++pasteReading;
    reading = true;
    KeyList.readOnly = true;
    ListNote.textContent = pageText('readingList');
    ListNote.hidden = false;
    lesson.beginListPaste();
    const Part = 1 << 16;
    read: for (const piece of pieces) {
      for (let from = 0; from < piece.length; ) {
        let to = Math.min(from + Part, piece.length);
        if (to < piece.length && /[\uDC00-\uDFFF]/.test(piece[to])) to--; // a character whole
        if (!lesson.readListPastePart(piece.slice(from, to), true)) break read;
        from = to;
        await new Promise((resolve) => setTimeout(resolve));
        if (paste !== pasteReading) return; // the dialog closed, or another paste began
      }
    }
    lesson.readListPastePart('', false);
    const read = lesson.endListPaste();
    reading = false;
    KeyList.readOnly = false;
    if (read.error) {
      ListNote.hidden = true;
      page.showError(read.error);
      return;
    }
    KeyList.value = read.text;
    KeyList.setSelectionRange(read.text.length, read.text.length);
    ListNote.textContent = read.note;
  }

  for (const kind of ['paste', 'drop']) {
    KeyList.addEventListener(kind, (event) => {
      const text = (event.clipboardData ?? event.dataTransfer)?.getData('text/plain') ?? '';
      if (reading) event.preventDefault();
      if (reading || text.length <= page.core().longestPaste) return;
      event.preventDefault();
      pasteLong(text);
    });
  }

  // A paste still being read when the dialog closes is dropped.
  TreeFromList.addEventListener('close', () => {
    pasteReading++;
    reading = false;
    KeyList.readOnly = false;
  });

  function openTreeFromList() {
    ListNote.hidden = true;
    // Kept for the next opening, unless it is more than anyone types by hand.
    if (KeyList.value.length > page.core().longestPaste) KeyList.value = '';
    page.openDialog(TreeFromList, KeyList);
  }

  // Enter starts a new line of the list; Ctrl+Enter creates the tree.
  KeyList.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !(event.ctrlKey || event.metaKey)) return;
    event.preventDefault();
    TreeFromList.querySelector('button[value="create"]').click();
  });

  const RandomTree = byId('RandomTree');
  const KeyCount = byId('KeyCount');
  const Shape = byId('Shape');
  const Seed = byId('Seed');
  // As chosen last: at first the core's usual count, and the seed drawn afresh.
  const randomChoice = { count: null, shape: 0, seed: null };
  const freshSeed = () => crypto.getRandomValues(new Uint32Array(1))[0] % (page.core().maxSeed + 1);

  function openRandomTree() {
    const captions = page.core().treeShapes();
    Shape.replaceChildren(...captions.map((caption, i) => new Option(caption, String(i))));
    randomChoice.count ??= page.core().usualRandomKeys;
    if (randomChoice.seed === null) randomChoice.seed = freshSeed();
    KeyCount.value = randomChoice.count;
    Shape.value = String(randomChoice.shape);
    Seed.value = randomChoice.seed;
    page.openDialog(RandomTree, KeyCount);
  }

  byId('FreshSeed').addEventListener('click', () => {
    Seed.value = freshSeed();
  });

  RandomTree.addEventListener('close', () => {
    if (RandomTree.returnValue !== 'create') return;
    Object.assign(randomChoice, {
      count: Number(KeyCount.value),
      shape: Number(Shape.value),
      seed: Number(Seed.value),
    });
    page.handle(() => page.lesson().createRandom(randomChoice.count, randomChoice.shape, randomChoice.seed));
  });

  // ---- A series of tasks -------------------------------------------------------------------

  // «Режим → Задания…»: the series of the seed, a fresh one drawn each time the window opens,
  // so that a class given a seed types it in.
  const Series = byId('Series');
  const SeriesSeed = byId('SeriesSeed');

  // A series started is answered on the picture: the keyboard goes there.
  function openSeries() {
    SeriesSeed.value = freshSeed();
    page.openDialog(Series, SeriesSeed, () => (Series.returnValue === 'start' ? byId('ScrollBox1') : null));
  }

  byId('FreshSeriesSeed').addEventListener('click', () => {
    SeriesSeed.value = freshSeed();
  });

  Series.addEventListener('close', () => {
    if (Series.returnValue !== 'start') return;
    page.handle(() => page.lesson().startSeries(Number(SeriesSeed.value)));
    page.showPractice();
  });

  // ---- Taking changes back -----------------------------------------------------------------

  const N18 = byId('N18');
  const N19 = byId('N19');
  const undo = () => page.handle(() => page.lesson().undo());
  const redo = () => page.handle(() => page.lesson().redo());

  // Ctrl+Z and Ctrl+Shift+Z, by the key's place, whatever the keyboard's layout; a text field
  // keeps them for its own text, and a window over the page keeps the lesson as it is.
  document.addEventListener('keydown', (event) => {
    if (event.code !== 'KeyZ' || !(event.ctrlKey || event.metaKey) || event.altKey) return;
    const target = event.target;
    if (target.matches?.('input[type="text"], input[type="number"], textarea, select')) return;
    if (document.querySelector('dialog[open]') || !page.lesson()) return;
    event.preventDefault();
    if (event.shiftKey ? !isDisabled(N19) : !isDisabled(N18)) (event.shiftKey ? redo : undo)();
  });

  // ---- The lesson's link -------------------------------------------------------------------

  // The fragment the page was opened with, kept before anything can change the address.
  const startFragment = location.hash.slice(1);
  let linkShown = startFragment; // the fragment the address shows, as the page last wrote it
  let following = false; // whether the address follows the lesson: from the lesson's start on
  // The lesson's link when a link was refused: the address keeps the refused link, for the
  // user to see and put right, until the lesson changes.
  let refusedOver = null;

  // The lesson's link with the page's view and language: from the run's first step, as it is
  // handed out, or at the step shown, as the address follows it.
  const linkFrom = (stepShown) =>
    page
      .lesson()
      .link(stepShown, byId('CheckBox1').checked, !byId('Explanations').hidden, document.documentElement.lang === 'en' ? 'en' : 'ru');
  const currentLink = () => linkFrom(true);

  const addressWithout = () => location.href.replace(/#.*$/, '');

  // The address follows the lesson without adding to the browser's history. Changing it blocks
  // the page for milliseconds, so a step or an answer only asks for it: the address is written
  // a moment later, at most a few times a second, and at once when the page is hidden, its link
  // copied or the page saved.
  const LinkPause = 250; // ms
  let linkTimer = 0;
  function showLinkSoon() {
    if (following && !linkTimer) linkTimer = setTimeout(showLink, LinkPause);
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) showLink();
  });
  window.addEventListener('pagehide', () => showLink());

  function showLink() {
    clearTimeout(linkTimer);
    linkTimer = 0;
    if (!following) return;
    const fragment = currentLink();
    if (refusedOver !== null) {
      if (fragment === refusedOver) return;
      refusedOver = null;
    }
    if (fragment === linkShown) return;
    linkShown = fragment;
    try {
      history.replaceState(history.state, '', fragment ? '#' + fragment : addressWithout());
    } catch {
      // The browser refused to change the address (too many changes at once): the next does.
      linkShown = null;
    }
  }

  // The lesson of a fragment, given with the page or while it is open: {error} when it is
  // refused (the lesson and the address stay as they are), or how the page is to show it.
  function openLink(fragment, withThePage) {
    const lessonWas = currentLink();
    const opened = page.lesson().openLink(fragment, withThePage);
    linkShown = opened.error ? fragment : null;
    if (opened.error) refusedOver = lessonWas;
    return opened;
  }

  // The lesson the page opens at: the address's fragment, else the lesson saved in the page.
  // What to show ({language, shrunk, explanations}), {error} for a link refused, or null.
  function startLesson() {
    following = true;
    const fragment = startFragment || JSON.parse(byId('SavedLesson').textContent || '""');
    return fragment ? openLink(fragment, true) : null;
  }

  // Shows the view a link asks for. A panel the link does not ask for stays as the user has it.
  function showView(opened) {
    const CheckBox1 = byId('CheckBox1');
    if (CheckBox1.checked !== opened.shrunk) {
      CheckBox1.checked = opened.shrunk;
      page.showPicture();
    }
    if (opened.explanations && byId('Explanations').hidden) page.showExplanations(true);
    showLink();
  }

  // An address typed with another fragment while the page is open: its lesson opens, as a
  // change of the tree that can be taken back. Back to an address without a lesson starts the
  // lesson afresh, as a new page has it.
  window.addEventListener('hashchange', () => {
    const fragment = location.hash.slice(1);
    if (!following || fragment === linkShown) return;
    let opened = null;
    page.handle(() => {
      opened = openLink(fragment, false);
      return opened.error;
    });
    if (opened && !opened.error && fragment) {
      showView(opened);
      if (opened.language && opened.language !== document.documentElement.lang) page.useLanguage(opened.language);
    }
    showLink();
  });

  // The view's parts of the link change without the lesson: the address follows once the
  // page's own handlers have shown the change.
  byId('CheckBox1').addEventListener('change', showLinkSoon);
  byId('N8').addEventListener('click', showLinkSoon);
  byId('ExplanationsClose').addEventListener('click', showLinkSoon);

  const Notice = byId('Notice');
  let noticeTimer = null;
  function notify(text) {
    Notice.textContent = text;
    Notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      Notice.hidden = true;
    }, 4000);
  }

  // Copies the page's address with the lesson's link; where the browser does not let the page
  // write to the clipboard (a page served over plain HTTP), a window shows it to copy by hand.
  async function copyLink(stepShown) {
    showLink();
    const link = addressWithout() + '#' + linkFrom(stepShown);
    try {
      await navigator.clipboard.writeText(link);
      notify(page.lesson().copiedLinkNote(stepShown));
    } catch {
      const LinkText = byId('LinkText');
      LinkText.value = link;
      page.openDialog(byId('LinkDialog'), LinkText);
      LinkText.select();
    }
  }

  function saveLessonPage() {
    const text = page.core().pageWithLesson(pageSource(), linkFrom(false));
    if (text) page.download(new Blob([text], { type: 'text/html' }), page.lesson().fileName() + '.html');
  }

  // ---- The printed handout -----------------------------------------------------------------

  const HandoutSection = byId('Handout');
  const HandoutDialog = byId('HandoutDialog');
  let pageStyle = null;

  // Every step of the run, each on a page of its own: the title and «Шаг k из n», the picture
  // as SVG (vectors, sharp on paper), the sentence, the result after the last step, and the
  // pseudocode with the line carried out marked.
  function makeHandout(orientation) {
    const handout = page.lesson().handout(page.shapeMarks());
    HandoutSection.className = orientation;
    HandoutSection.replaceChildren(
      ...handout.steps.map((step) => {
        const article = document.createElement('article');
        article.className = 'handout-step';
        const heading = document.createElement('header');
        const title = document.createElement('h2');
        title.textContent = handout.title;
        const progress = document.createElement('span');
        progress.textContent = step.progress;
        heading.append(title, progress);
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
          line.textContent = page.core().codeLineShown(text, i === step.line);
          if (i === step.line) line.className = 'current';
          code.append(line);
        });
        article.append(heading, picture, sentence, result, code);
        return article;
      }),
    );
    pageStyle?.remove();
    pageStyle = document.createElement('style');
    pageStyle.textContent = `@page { size: A4 ${orientation}; margin: 15mm; }`;
    document.head.append(pageStyle);
    document.body.classList.add('printing-handout');
  }

  function clearHandout() {
    document.body.classList.remove('printing-handout');
    HandoutSection.replaceChildren();
    pageStyle?.remove();
    pageStyle = null;
  }

  HandoutDialog.addEventListener('close', () => {
    if (HandoutDialog.returnValue !== 'print') return;
    makeHandout(HandoutDialog.querySelector('input[name="orientation"]:checked').value);
    window.print();
  });
  // The browser's own printing (Ctrl+P) prints the handout too while a run is prepared.
  window.addEventListener('beforeprint', () => {
    const lesson = page.lesson();
    if (!document.body.classList.contains('printing-handout') && lesson?.controls().handoutEnabled) makeHandout('portrait');
  });
  window.addEventListener('afterprint', clearHandout);

  // ---- What the page's script calls --------------------------------------------------------

  // The items of the menus, each done after its menu has closed; a disabled one does nothing.
  const guarded = (item, work) => () => {
    if (!isDisabled(byId(item))) work();
  };
  const menuItems = {
    N12: openTreeFromList,
    N13: openRandomTree,
    N24: openSeries,
    N14: guarded('N14', () => copyLink(false)),
    N26: guarded('N26', () => copyLink(true)),
    N15: guarded('N15', saveLessonPage),
    N16: guarded('N16', () => page.openDialog(HandoutDialog, HandoutDialog.querySelector('input[name="orientation"]:checked'))),
    N18: guarded('N18', undo),
    N19: guarded('N19', redo),
  };

  // After each mirror of the lesson: the items that need a change to take back, a tree or a
  // run, and the address.
  function mirrored(controls) {
    setDisabled(N18, !controls.undoEnabled);
    setDisabled(N19, !controls.redoEnabled);
    setDisabled(byId('N14'), !controls.actionChoiceEnabled);
    setDisabled(byId('N26'), !controls.actionChoiceEnabled);
    setDisabled(byId('N15'), !controls.actionChoiceEnabled);
    setDisabled(byId('N16'), !controls.handoutEnabled);
    showLinkSoon();
  }

  // For the browser tests: the handout as it would print, without the browser's print window.
  window.kronolisHandout = { make: makeHandout, clear: clearHandout };

  return { menuItems, mirrored, startLesson, showView, showLink: showLinkSoon, notify };
}
