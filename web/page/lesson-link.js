// The lesson's link in the page's address: the page opens at the lesson of its address (or of
// the lesson saved in it), opens the lesson of an address changed while it is open, and the
// address follows the lesson. «Ссылка на урок» and «Ссылка на этот шаг» copy it, «Сохранить
// урок как страницу…» saves the page with the lesson in it. `opening` is the page as it came:
// its address's fragment and its text.
function LessonLink(binding, opening, view, explanations, language, saving, menuBar, dialogs) {
  'use strict';

  const { core, lesson, handle } = binding;
  let linkShown = opening.fragment; // the fragment the address shows, as the page last wrote it
  let following = false; // whether the address follows the lesson: from the lesson's start on
  // The lesson's link when a link was refused: the address keeps the refused link, for the
  // user to see and put right, until the lesson changes.
  let refusedOver = null;

  // The lesson's link with the page's view and language: from the run's first step, as it is
  // handed out, or at the step shown, as the address follows it.
  // The picture is still in the link when the user turned the motion off; a system that asks for
  // less motion is the reader's own.
  const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
  const still = () => !view.motion.isOn() && !reducedMotion.matches;
  const linkFrom = (stepShown) =>
    lesson.link(stepShown, view.shrunk(), explanations.shown(), still(), language.current());
  const currentLink = () => linkFrom(true);
  const addressWithout = () => location.href.replace(/#.*$/, '');

  // The address follows the lesson without adding to the browser's history. Changing it blocks
  // the page for milliseconds, so a step or an answer only asks for it: the address is written
  // a moment later, at most a few times a second, and at once when the page is hidden, its link
  // copied or the page saved.
  const LinkPause = 250; // ms
  let linkTimer = 0;
  function showSoon() {
    if (following && !linkTimer) linkTimer = setTimeout(show, LinkPause);
  }

  function show() {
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
  function open(fragment, withThePage) {
    const lessonWas = currentLink();
    const opened = lesson.openLink(fragment, withThePage);
    linkShown = opened.error ? fragment : null;
    if (opened.error) refusedOver = lessonWas;
    return opened;
  }

  // The lesson the page opens at: the address's fragment, else the lesson saved in the page.
  // What to show ({language, shrunk, explanations}), {error} for a link refused, or null.
  function startLesson() {
    following = true;
    const fragment = opening.fragment || JSON.parse(byId('SavedLesson').textContent || '""');
    return fragment ? open(fragment, true) : null;
  }

  // Shows the view a link asks for. A panel the link does not ask for stays as the user has it.
  function showView(opened) {
    view.shrink(opened.shrunk);
    if (opened.still) view.motion.setOn(false); // for this visit: the user's setting stays
    if (opened.explanations && !explanations.shown()) explanations.show(true);
    show();
  }

  // An address typed with another fragment while the page is open: its lesson opens, as a
  // change of the tree that can be taken back. Back to an address without a lesson starts the
  // lesson afresh, as a new page has it.
  window.addEventListener('hashchange', () => {
    const fragment = location.hash.slice(1);
    if (!following || fragment === linkShown) return;
    let opened = null;
    handle(() => {
      opened = open(fragment, false);
      return opened.error;
    });
    if (opened && !opened.error && fragment) {
      showView(opened);
      if (opened.language && opened.language !== language.current()) language.use(opened.language);
    }
    show();
  });
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) show();
  });
  window.addEventListener('pagehide', () => show());

  // The view's parts of the link change without the lesson.
  byId('CheckBox1').addEventListener('change', showSoon);
  explanations.onToggle(showSoon);

  // Copies the page's address with the lesson's link; where the browser does not let the page
  // write to the clipboard (a page served over plain HTTP), a window shows it to copy by hand.
  async function copy(stepShown) {
    show();
    const link = addressWithout() + '#' + linkFrom(stepShown);
    try {
      await navigator.clipboard.writeText(link);
      dialogs.notify(lesson.copiedLinkNote(stepShown));
    } catch {
      const LinkText = byId('LinkText');
      LinkText.value = link;
      dialogs.open(byId('LinkDialog'), LinkText);
      LinkText.select();
    }
  }

  function savePage() {
    const text = core.pageWithLesson(opening.page, linkFrom(false));
    if (text) saving.download(new Blob([text], { type: 'text/html' }), lesson.fileName() + '.html');
  }

  const items = { N14: () => copy(false), N26: () => copy(true), N15: savePage };
  for (const [id, work] of Object.entries(items)) menuBar.onItem(byId(id), () => isDisabled(byId(id)) || work());
  binding.onMirror((c) => {
    for (const id of Object.keys(items)) setDisabled(byId(id), !c.actionChoiceEnabled);
    showSoon();
  });

  return { startLesson, showView };
}
