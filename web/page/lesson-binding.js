// The page's binding to the lesson in the core: what the user does goes to the lesson, then
// each part of the page that shows some of the lesson's state shows where it was left, and an
// error the lesson reports shows in the error box. Every rule of the lesson is the core's.
function LessonBinding(core, dialogs) {
  'use strict';

  const lesson = new core.Lesson();
  const look = core.stepLook(); // how a step is drawn: colours, fills, the keys' font
  const mirrors = []; // each part's showing of the lesson's state, in the order they came
  const handled = []; // what follows each thing the user did, once it is shown

  function mirror() {
    const controls = lesson.controls();
    for (const show of mirrors) show(controls);
  }

  // Runs what the user did; a control it disabled passes the focus on.
  function handle(action) {
    const focused = document.activeElement;
    const error = action();
    mirror();
    keepFocusOn(focused);
    if (typeof error === 'string' && error !== '') dialogs.showError(error);
    for (const then of handled) then();
  }

  return {
    core,
    lesson,
    look,
    handle,
    mirror,
    onMirror: (show) => mirrors.push(show),
    onHandled: (then) => handled.push(then),
  };
}
