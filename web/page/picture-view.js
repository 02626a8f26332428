// The picture's view: the picture of the step at its natural size or shrunk to the view
// («Сжимать рисунок до размеров экрана»), times the user's zoom; the part in view painted on a
// canvas of the view's size at the device's pixels; the view following the point the core
// keeps in sight. Its gestures (picture-gestures.js) move and zoom it.
function PictureView(binding, painter) {
  'use strict';

  const { core, lesson } = binding;
  const ScrollBox1 = byId('ScrollBox1');
  const PaintBox1 = byId('PaintBox1');
  const CheckBox1 = byId('CheckBox1');
  const canvas = byId('Picture');
  const canvasContext = canvas.getContext('2d');
  const Zoom = { least: 0.1, most: 8, step: 1.25 };
  let picture = null; // the lesson's picture: width, height, focus, nodes (6 numbers a node), bounds
  let drawsShown = -1;
  let shown = { width: 0, height: 0 }; // the picture's size in the page, natural or shrunk
  let zoom = 1; // the user's zoom of the picture, over its natural or shrunk size
  let drawnView = '';

  // Sizes the picture's area, natural or scaled to fit the view's box keeping its proportions,
  // either times the user's zoom, and draws the part in view.
  function show() {
    if (!picture) return;
    const scale = (CheckBox1.checked ? fitScale() : 1) * zoom;
    shown = {
      width: Math.max(1, Math.floor(picture.width * scale)),
      height: Math.max(1, Math.floor(picture.height * scale)),
    };
    const width = shown.width + 'px';
    const height = shown.height + 'px';
    if (PaintBox1.style.width !== width) PaintBox1.style.width = width;
    if (PaintBox1.style.height !== height) PaintBox1.style.height = height;
    draw(true);
  }

  // The canvas is the size of the visible part of the picture (never of a whole deep tree);
  // it stays in view while the area scrolls, and shows what lies under it. Its backing store
  // has the device's pixels, so the picture is crisp at any zoom. Without `force`, only when
  // what is in view has changed.
  function draw(force) {
    if (!picture) return;
    const width = Math.min(ScrollBox1.clientWidth, shown.width);
    const height = Math.min(ScrollBox1.clientHeight, shown.height);
    const left = Math.max(0, Math.min(ScrollBox1.scrollLeft, shown.width - width));
    const top = Math.max(0, Math.min(ScrollBox1.scrollTop, shown.height - height));
    const ratio = window.devicePixelRatio || 1;
    const view = [width, height, left, top, ratio, shown.width, shown.height].join();
    if (!force && view === drawnView) return;
    drawnView = view;
    if (canvas.style.width !== width + 'px') canvas.style.width = width + 'px';
    if (canvas.style.height !== height + 'px') canvas.style.height = height + 'px';
    const backWidth = Math.round(width * ratio);
    const backHeight = Math.round(height * ratio);
    if (canvas.width !== backWidth) canvas.width = backWidth;
    if (canvas.height !== backHeight) canvas.height = backHeight;
    const scaleX = shown.width / picture.width;
    const scaleY = shown.height / picture.height;
    painter.paint(canvasContext, picture, { scaleX, scaleY, left, top, width, height, ratio });
  }

  // The scale that fits the whole picture into the view's box, its scroll bars left out: the
  // room the picture has when it needs none.
  function fitScale() {
    const width = ScrollBox1.offsetWidth - 2 * ScrollBox1.clientLeft;
    const height = ScrollBox1.offsetHeight - 2 * ScrollBox1.clientTop;
    return Math.max(0.01, Math.min(width / picture.width, height / picture.height));
  }

  // Scrolls as the core says to show the point it keeps in sight (the keyboard's focus ring in
  // practice, else the node the step looks at), in the picture's own pixels at whatever size
  // it is shown.
  function follow() {
    if (!picture.followed) return;
    const scaleX = shown.width / picture.width;
    const scaleY = shown.height / picture.height;
    const left = Math.round(ScrollBox1.scrollLeft / scaleX);
    const top = Math.round(ScrollBox1.scrollTop / scaleY);
    const to = core.scrollToShow(picture.followed.x, picture.followed.y, left, top,
      Math.floor(ScrollBox1.clientWidth / scaleX), Math.floor(ScrollBox1.clientHeight / scaleY),
      picture.width, picture.height);
    if (to.left !== left) ScrollBox1.scrollLeft = to.left * scaleX;
    if (to.top !== top) ScrollBox1.scrollTop = to.top * scaleY;
    draw(false);
  }

  // Zooms keeping the point of the view at (x, y) (from its top-left corner, its centre when
  // not given) over the same point of the picture.
  function zoomTo(next, x = ScrollBox1.clientWidth / 2, y = ScrollBox1.clientHeight / 2) {
    next = Math.min(Zoom.most, Math.max(Zoom.least, next));
    if (!picture || next === zoom) return;
    const alongX = (ScrollBox1.scrollLeft + x) / shown.width;
    const alongY = (ScrollBox1.scrollTop + y) / shown.height;
    zoom = next;
    show();
    ScrollBox1.scrollLeft = alongX * shown.width - x;
    ScrollBox1.scrollTop = alongY * shown.height - y;
    draw(false);
  }

  // «Сжимать рисунок до размеров экрана» by the user: the zoom starts again at 1. A link's
  // view keeps the zoom.
  CheckBox1.addEventListener('change', () => {
    zoom = 1;
    show();
  });
  function shrink(on) {
    if (CheckBox1.checked === on) return;
    CheckBox1.checked = on;
    show();
  }

  ScrollBox1.addEventListener('scroll', () => draw(false), { passive: true });
  // With the picture shrunk it follows the view's size.
  new ResizeObserver(() => (CheckBox1.checked ? show() : draw(false))).observe(ScrollBox1, { box: 'border-box' });
  window.addEventListener('resize', () => draw(false));
  // The window moved to a screen of another pixel ratio, or the zoom changed: the canvas's
  // backing store follows.
  (function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        draw(false);
        watchPixelRatio();
      },
      { once: true },
    );
  })();

  binding.onMirror((c) => {
    if (c.draws === drawsShown) return;
    drawsShown = c.draws;
    picture = lesson.picture();
    show();
    follow();
  });

  return {
    picture: () => picture,
    shown: () => shown,
    zoom: () => zoom,
    zoomTo,
    shrunk: () => CheckBox1.checked,
    shrink,
    redraw: () => draw(true),
    moved: () => draw(false),
    element: ScrollBox1,
  };
}
