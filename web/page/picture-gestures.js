// Moving and zooming the picture by hand: dragging moves it; two fingers pinching zoom it about
// their middle; Ctrl+wheel zooms it about the pointer; with the keyboard's focus on it, + and −
// (or Ctrl+= and Ctrl+−, where the browser leaves them to the page) zoom it keeping the point
// the view follows in sight, and 0 (Ctrl+0) shows it at the view's own size. A finger's drag
// that takes the picture to its top or bottom edge goes on to scroll the page; where the picture
// is no taller than its view and not zoomed in, an upright swipe is the page's from the start
// (page.css: .page-pans). A press that moves no further than `Tap.travel` page pixels is a tap,
// which `practice` answers with; a key on the picture goes to `practice` first.
function PictureGestures(view, practice) {
  'use strict';

  const ScrollBox1 = view.element;
  const canvas = byId('Picture');
  const Tap = { travel: 6 };
  const pointers = new Map(); // the pointers pressed on the picture, by id: where they are
  let pinch = null; // the zoom and the fingers' distance when the pinch began
  let tap = null; // a press on the picture that answers, in practice, unless it moves on

  // The point of the event in the view, from its top-left corner inside the border.
  function inView(point) {
    const box = ScrollBox1.getBoundingClientRect();
    return { x: point.clientX - box.left - ScrollBox1.clientLeft, y: point.clientY - box.top - ScrollBox1.clientTop };
  }

  function spread() {
    const [a, b] = Array.from(pointers.values());
    return {
      distance: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
      middle: inView({ clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2 }),
    };
  }

  ScrollBox1.addEventListener('pointerdown', (event) => {
    if (event.target === ScrollBox1) return; // on a scroll bar
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    ScrollBox1.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, { clientX: event.clientX, clientY: event.clientY });
    pinch = pointers.size === 2 ? { zoom: view.zoom(), distance: spread().distance } : null;
    tap = pointers.size === 1 && event.target === canvas ? { id: event.pointerId, clientX: event.clientX, clientY: event.clientY } : null;
  });
  ScrollBox1.addEventListener('pointermove', (event) => {
    const last = pointers.get(event.pointerId);
    if (!last) return;
    const now = { clientX: event.clientX, clientY: event.clientY };
    if (tap && Math.hypot(now.clientX - tap.clientX, now.clientY - tap.clientY) > Tap.travel) tap = null;
    pointers.set(event.pointerId, now);
    if (pointers.size === 1) {
      ScrollBox1.scrollLeft -= now.clientX - last.clientX;
      const down = now.clientY - last.clientY;
      const top = ScrollBox1.scrollTop;
      ScrollBox1.scrollTop -= down;
      const rest = down - (top - ScrollBox1.scrollTop);
      if (event.pointerType !== 'mouse' && Math.abs(rest) >= 1) window.scrollBy(0, -rest);
    } else if (pinch && pinch.distance > 0) {
      const { distance, middle } = spread();
      view.zoomTo((pinch.zoom * distance) / pinch.distance, middle.x, middle.y);
    }
  });
  const lift = (event) => {
    pointers.delete(event.pointerId);
    pinch = pointers.size === 2 ? { zoom: view.zoom(), distance: spread().distance } : null;
    if (event.pointerId !== tap?.id) tap = null;
  };
  ScrollBox1.addEventListener('pointerup', (event) => {
    const tapped = tap?.id === event.pointerId && pointers.size === 1;
    lift(event);
    tap = null;
    if (tapped) practice.tap(event);
  });
  ScrollBox1.addEventListener('pointercancel', lift);

  ScrollBox1.addEventListener('wheel', (event) => {
    if (!event.ctrlKey) return;
    event.preventDefault();
    const notches = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? event.deltaY / 100 : event.deltaY / 3;
    const at = inView(event);
    view.zoomTo(view.zoom() * view.zoomFactor ** -notches, at.x, at.y);
  }, { passive: false });

  // The zoom's keys, by their place on the keyboard: plain, or with Ctrl (Command on a Mac).
  const ZoomKeys = { Equal: 1, NumpadAdd: 1, Minus: -1, NumpadSubtract: -1, Digit0: 0, Numpad0: 0 };
  ScrollBox1.addEventListener('keydown', (event) => {
    if (event.altKey) return;
    const ctrl = event.ctrlKey || event.metaKey;
    if (!ctrl && practice.key(event)) return;
    const direction = ZoomKeys[event.code] ?? { '+': 1, '-': -1, '−': -1 }[event.key];
    if (direction === undefined) return;
    event.preventDefault();
    view.zoomStep(direction);
  });
}
