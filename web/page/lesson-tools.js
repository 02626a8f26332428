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
  const HandoutSteps = byId('HandoutSteps');
  const PagePicture = byId('HandoutPagePicture');
  const SvgSpace = 'http://www.w3.org/2000/svg';
  let pageStyle = null;

  const svgElement = (name, attributes) => {
    const element = document.createElementNS(SvgSpace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  };

  // The dialog's choice: {stepsPerPage, landscape, worksheet}.
  function handoutChoice() {
    return {
      stepsPerPage: Number(HandoutSteps.value),
      landscape: HandoutDialog.querySelector('input[name="orientation"]:checked').value === 'landscape',
      worksheet: HandoutDialog.querySelector('input[name="kind"]:checked').value === 'worksheet',
    };
  }

  // The page as the choice lays it out, each step's cell numbered.
  function showPagePicture() {
    const choice = handoutChoice();
    const plan = page.core().handoutPlan(choice.stepsPerPage, choice.landscape, choice.worksheet);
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

  function openHandoutDialog() {
    const { fewestHandoutSteps: fewest, mostHandoutSteps: most } = page.core();
    if (!HandoutSteps.options.length)
      for (let steps = fewest; steps <= most; steps++) HandoutSteps.append(new Option(String(steps)));
    byId('HandoutStepsLabel').textContent = pageText('stepsPerPage').replace('%1', fewest).replace('%2', most);
    showPagePicture();
    page.openDialog(HandoutDialog, HandoutSteps);
  }
  HandoutDialog.addEventListener('change', showPagePicture);

  // The pages as the core places them, each element where it prints, in millimetres: the
  // pictures as SVG showing their parts, then the frames and lines, then the texts.
  function makeHandout(choice) {
    const printed = page.lesson().handout(choice.stepsPerPage, choice.landscape, choice.worksheet);
    const mm = (length) => `${length}mm`;
    const placed = (element, [left, top, width, height]) => {
      Object.assign(element.style, { left: mm(left), top: mm(top), width: mm(width), height: mm(height) });
      return element;
    };
    HandoutSection.className = choice.landscape ? 'landscape' : 'portrait';
    HandoutSection.replaceChildren(
      ...printed.pages.map((content) => {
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
        const strokes = svgElement('svg', { viewBox: `0 0 ${printed.width} ${printed.height}`, class: 'handout-strokes' });
        for (const frame of content.frames) {
          const [x, y, width, height] = frame.box;
          strokes.append(svgElement('rect', { x, y, width, height, fill: 'none', stroke: frame.ink, 'stroke-width': frame.width }));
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
      }),
    );
    pageStyle?.remove();
    pageStyle = document.createElement('style');
    pageStyle.textContent = `@page { size: A4 ${choice.landscape ? 'landscape' : 'portrait'}; margin: 0; }`;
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
    makeHandout(handoutChoice());
    window.print();
  });
  // The browser's own printing (Ctrl+P) prints the handout too while a run is prepared, as the
  // dialog offers it first.
  window.addEventListener('beforeprint', () => {
    const lesson = page.lesson();
    if (!document.body.classList.contains('printing-handout') && lesson?.controls().handoutEnabled)
      makeHandout({ stepsPerPage: page.core().fewestHandoutSteps, landscape: false, worksheet: false });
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
    N16: guarded('N16', openHandoutDialog),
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
