// The picture's motion from the step it showed to the step drawn: the core's frames of the
// transition, one a screen refresh (requestAnimationFrame) while it goes, none between
// transitions. «Вид → Плавные переходы» off, each picture shows at once.
function PictureMotion(binding) {
  'use strict';

  const { core, lesson } = binding;
  let on = true;
  let frame = null; // the frame shown, while the picture moves
  let started = 0;
  let length = 0;
  let request = 0;
  const shows = []; // what shows each frame, and the picture drawn at the end
  const switches = []; // what shows whether the motion is on

  function showFrame() {
    for (const show of shows) show(frame);
  }

  function tick(now) {
    request = 0;
    const t = Math.min(1, Math.max(0, (now - started) / length));
    frame = t < 1 ? lesson.frame(t) : null;
    showFrame();
    if (frame) request = requestAnimationFrame(tick);
  }

  // Ends the transition on its way: the picture drawn shows.
  function finish() {
    if (request) cancelAnimationFrame(request);
    request = 0;
    if (!frame) return;
    frame = null;
    showFrame();
  }

  // A picture was drawn: it glides in from the one shown before, at the lesson's pace while
  // stepping is automatic. The frame at 0 is the picture before.
  function begin(controls) {
    if (request) cancelAnimationFrame(request);
    request = 0;
    lesson.pictureShown();
    frame = null;
    if (!on) return;
    length = core.transitionLength(controls.autoMode ? controls.pace : 0);
    started = performance.now();
    frame = lesson.frame(0);
    request = requestAnimationFrame(tick);
  }

  return {
    begin,
    finish,
    frame: () => frame,
    moving: () => frame !== null,
    isOn: () => on,
    setOn: (value) => {
      on = value;
      if (!on) finish();
      for (const show of switches) show(on);
    },
    onFrame: (show) => shows.push(show),
    onSwitch: (show) => switches.push(show),
  };
}
