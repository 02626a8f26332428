// «Вид → Показ на весь экран»: the presentation view for a hall. The picture fills the screen
// (the view's rule, picture-view.js), the caption under it in large type (step-caption.js), the
// step buttons at its corner; the browser's full screen where it grants it, else the same view
// filling the window (a page in a frame that does not allow it). Space, → or Page Down go
// forward, ← or Page Up back, A starts or stops the automatic steps; in practice the arrows
// move the focus ring while a question waits, Enter answers, and a click answers as ever.
// Esc, or the button in the corner, leaves it.
function Presentation(binding, view, menuBar, dialogs) {
  'use strict';

  const Leave = byId('LeavePresentation');
  const StepCaption = byId('StepCaption');
  const root = document.documentElement.style;
  let on = false;

  // The picture takes the screen above the caption, which grows with a long sentence.
  new ResizeObserver(() => {
    const height = on ? `${StepCaption.offsetHeight}px` : '';
    if (root.getPropertyValue('--show-caption') !== height) root.setProperty('--show-caption', height);
  }).observe(StepCaption);

  function enter() {
    if (on) return;
    on = true;
    document.body.classList.add('presenting');
    Leave.hidden = false;
    view.present(true);
    view.element.focus();
    const page = document.documentElement;
    if (document.fullscreenEnabled && page.requestFullscreen) page.requestFullscreen().catch(() => {});
  }

  function leave() {
    if (!on) return;
    on = false;
    document.body.classList.remove('presenting');
    Leave.hidden = true;
    view.present(false);
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    view.element.focus();
  }

  // The browser's Esc (or its own control) ends the full screen, and with it the view.
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement) leave();
  });

  const press = (id) => {
    const button = byId(id);
    if (!button.disabled) button.click();
  };
  // By the key's place on the keyboard, whatever the layout.
  const Keys = {
    Space: () => press('Button3'),
    ArrowRight: () => press('Button3'),
    PageDown: () => press('Button3'),
    ArrowLeft: () => press('Button4'),
    PageUp: () => press('Button4'),
    KeyA: () => press('Button5'),
    Escape: leave,
  };
  // After the picture's own keys (practice's and the zoom's), which take theirs first; a
  // button keeps its Space and Enter.
  document.addEventListener('keydown', (event) => {
    if (!on || event.defaultPrevented || dialogs.anyOpen()) return;
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const key = Keys[event.code];
    if (!key || (event.code === 'Space' && event.target.closest?.('button'))) return;
    event.preventDefault();
    key();
  });

  menuBar.onItem(byId('N28'), enter);
  Leave.addEventListener('click', leave);

  return { shown: () => on };
}
