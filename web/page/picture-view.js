// The picture's view: which part of the step's picture it shows, how large, times the user's
// zoom (kept between visits); the part in view painted on a canvas of the view's size at the
// device's pixels; the view following the point the core keeps in sight. How large depends on
// where the picture is shown: in the window's view at its natural size, or shrunk whole into it
// («Сжимать рисунок до размеров экрана»); on a phone the tree's drawing fitted while its keys
// keep their natural size, panned beyond that; in the presentation view the tree's drawing
// filling the screen, its digits large enough to read from the back of a hall (the core's
// rules, ViewScale). A picture smaller than the view stands in its middle. Its gestures
// (picture-gestures.js) move and zoom it. While the picture glides from one step to the next
// (motion.js), it paints the frames of the way, the view following the point kept in sight.
function PictureView(binding, painter, settings, motion) {
  'use strict';

  const { core, lesson, look } = binding;
  const ScrollBox1 = byId('ScrollBox1');
  const PaintBox1 = byId('PaintBox1');
  const CheckBox1 = byId('CheckBox1');
  const canvas = byId('Picture');
  const canvasContext = canvas.getContext('2d');
  const phone = matchMedia('(max-width: 640px)');
  const radius = core.nodeRadius;
  let picture = null; // the lesson's picture: width, height, focus, nodes (6 numbers a node), drawn, …
  let drawsShown = -1;
  let frame = { x: 0, y: 0, width: 1, height: 1 }; // the part of the picture shown, in its pixels
  let treeFrame = null; // the tree's drawing, grown while its nodes stay where they are
  let treeNodes = '';
  let shown = { width: 0, height: 0 }; // the frame's size in the page
  let zoom = core.zoomKept(settings.get('zoom') ?? NaN); // the core's first zoom until one is kept
  let presenting = false;
  let digitHeight = 0; // of the keys' digits at natural size, measured once
  let drawnView = '';
  const resized = []; // what follows a change of the picture's size in the page

  const kind = () => (presenting ? 'presentation' : CheckBox1.checked ? 'shrunk' : phone.matches ? 'compact' : 'natural');

  // The view's room for the picture, its scroll bars left out: the room it has when it needs none.
  const room = () => ({
    width: ScrollBox1.offsetWidth - 2 * ScrollBox1.clientLeft,
    height: ScrollBox1.offsetHeight - 2 * ScrollBox1.clientTop,
  });

  // The whole picture in the window's views; the tree's drawing on a phone and in the
  // presentation view, which grows as marks and places come and goes only with the tree, so
  // that the nodes keep their place from step to step.
  function frameFor(view) {
    if (view === 'natural' || view === 'shrunk') return { x: 0, y: 0, width: picture.width, height: picture.height };
    const nodes = picture.nodes.join();
    const d = picture.drawn;
    if (nodes !== treeNodes || !treeFrame) {
      treeNodes = nodes;
      treeFrame = { ...d };
    } else {
      const right = Math.max(treeFrame.x + treeFrame.width, d.x + d.width);
      const bottom = Math.max(treeFrame.y + treeFrame.height, d.y + d.height);
      treeFrame.x = Math.min(treeFrame.x, d.x);
      treeFrame.y = Math.min(treeFrame.y, d.y);
      treeFrame.width = right - treeFrame.x;
      treeFrame.height = bottom - treeFrame.y;
    }
    return { ...treeFrame };
  }

  // The height of the keys' digits at natural size, in the painter's font: that of the lowest
  // digit, so that every digit reaches the height asked for (the round ones overshoot it), and
  // rounded down to the half pixel, so that it does with its smoothed edges too.
  function digits() {
    if (!digitHeight) {
      const probe = document.createElement('canvas').getContext('2d');
      probe.font = `${look.keyFontPixels * 100}px sans-serif`; // large: some browsers round to pixels
      const heights = Array.from('0123456789', (digit) => {
        const m = probe.measureText(digit);
        return m.actualBoundingBoxAscent + m.actualBoundingBoxDescent;
      });
      digitHeight = Math.floor(Math.min(...heights) / 50) / 2;
    }
    return digitHeight;
  }

  function baseScale(view) {
    const r = room();
    if (view === 'natural') return 1;
    if (view === 'shrunk') return Math.max(0.01, Math.min(r.width / frame.width, r.height / frame.height));
    const range = core.viewScales(view, innerHeight, digits());
    return core.viewScale(frame.width, frame.height, r.width, r.height, range.least, range.most);
  }

  // Sizes the picture's area for the view, times the user's zoom, and draws the part in view.
  function show() {
    if (!picture) return;
    const view = kind();
    frame = frameFor(view);
    const scale = baseScale(view) * zoom;
    shown = {
      width: Math.max(1, Math.floor(frame.width * scale)),
      height: Math.max(1, Math.floor(frame.height * scale)),
    };
    const width = shown.width + 'px';
    const height = shown.height + 'px';
    if (PaintBox1.style.width !== width) PaintBox1.style.width = width;
    if (PaintBox1.style.height !== height) PaintBox1.style.height = height;
    // A picture no taller than its view leaves an upright swipe to the page, unless zoomed in.
    ScrollBox1.classList.toggle('page-pans', zoom <= 1 && shown.height <= room().height);
    draw(true);
    for (const then of resized) then();
  }

  // From the picture's pixels to the page's.
  const scales = () => ({ x: shown.width / frame.width, y: shown.height / frame.height });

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
    const view = [width, height, left, top, ratio, shown.width, shown.height, frame.x, frame.y].join();
    if (!force && view === drawnView) return;
    drawnView = view;
    if (canvas.style.width !== width + 'px') canvas.style.width = width + 'px';
    if (canvas.style.height !== height + 'px') canvas.style.height = height + 'px';
    const backWidth = Math.round(width * ratio);
    const backHeight = Math.round(height * ratio);
    if (canvas.width !== backWidth) canvas.width = backWidth;
    if (canvas.height !== backHeight) canvas.height = backHeight;
    const { x: scaleX, y: scaleY } = scales();
    const at = { scaleX, scaleY, left: left + frame.x * scaleX, top: top + frame.y * scaleY, width, height, ratio };
    if (motion.moving()) painter.paintFrame(canvasContext, motion.frame(), at);
    else painter.paint(canvasContext, picture, at);
  }

  // A frame of the way: the view scrolls the least that shows the point on its way, and at the
  // end follows the step's picture as a step shown at once does.
  motion.onFrame((moving) => {
    if (!picture) return;
    if (!moving) {
      follow();
      draw(true);
      return;
    }
    if (moving.followed) {
      const now = viewOver();
      const to = scrollFor(moving.followed, now);
      const s = scales();
      if (to.left !== now.left) ScrollBox1.scrollLeft = to.left * s.x;
      if (to.top !== now.top) ScrollBox1.scrollTop = to.top * s.y;
    }
    draw(true);
  });

  // The scroll that shows the picture's point at the view's point (x, y), from its top-left
  // corner inside the border; and the picture's point there now.
  function pictureAt(x, y) {
    const s = scales();
    return {
      x: frame.x + (ScrollBox1.scrollLeft + x - PaintBox1.offsetLeft) / s.x,
      y: frame.y + (ScrollBox1.scrollTop + y - PaintBox1.offsetTop) / s.y,
    };
  }
  function putAt(point, x, y) {
    const s = scales();
    ScrollBox1.scrollLeft = (point.x - frame.x) * s.x + PaintBox1.offsetLeft - x;
    ScrollBox1.scrollTop = (point.y - frame.y) * s.y + PaintBox1.offsetTop - y;
  }

  // Where the view is over the frame, in the picture's pixels: its corner and size.
  function viewOver() {
    const s = scales();
    return {
      left: Math.round(ScrollBox1.scrollLeft / s.x),
      top: Math.round(ScrollBox1.scrollTop / s.y),
      width: Math.floor(ScrollBox1.clientWidth / s.x),
      height: Math.floor(ScrollBox1.clientHeight / s.y),
    };
  }
  // Whether the circle at the picture's point lies wholly in the view `at`.
  const seen = (point, at) =>
    point.x - frame.x - radius >= at.left && point.y - frame.y - radius >= at.top &&
    point.x - frame.x + radius <= at.left + at.width && point.y - frame.y + radius <= at.top + at.height;
  // The core's scroll that shows the point from the view `at`.
  function scrollFor(point, at) {
    const to = core.scrollToShow(point.x - frame.x, point.y - frame.y, at.left, at.top, at.width, at.height,
      frame.width, frame.height);
    return { ...at, left: to.left, top: to.top };
  }

  const rootOf = (p) => (p.nodes.length ? { x: p.nodes[2], y: p.nodes[3] } : null);

  // Scrolls as the core says to show the point it keeps in sight (the keyboard's focus ring in
  // practice, else the node the step looks at), and with it, where they fit beside it, the marks
  // of an answer (a wrong answer's cross first) and the empty places offered. A step that marks
  // nothing shows the tree's root, in the middle of the view's width.
  function follow() {
    if (!picture) return;
    const now = viewOver();
    const marks = picture.answerMarks;
    const points = [
      ...(picture.followed ? [picture.followed] : []),
      ...marks.filter((mark) => !mark.right),
      ...marks.filter((mark) => mark.right),
    ];
    for (let i = 0; i < picture.openPlaces.length; i += 2) points.push({ x: picture.openPlaces[i], y: picture.openPlaces[i + 1] });
    if (!picture.followed) {
      const root = rootOf(picture);
      if (root && !seen(root, now)) {
        const s = scales();
        ScrollBox1.scrollLeft = (root.x - frame.x) * s.x - ScrollBox1.clientWidth / 2;
        ScrollBox1.scrollTop = 0;
      }
    }
    let at = viewOver();
    const before = at;
    points.forEach((point, i) => {
      const tried = scrollFor(point, at);
      if (points.slice(0, i).every((kept) => seen(kept, tried))) at = tried;
    });
    const s = scales();
    if (at.left !== before.left) ScrollBox1.scrollLeft = at.left * s.x;
    if (at.top !== before.top) ScrollBox1.scrollTop = at.top * s.y;
    draw(false);
  }

  // Zooms keeping the point of the view at (x, y) (from its top-left corner, its centre when
  // not given) over the same point of the picture.
  function zoomTo(next, x = ScrollBox1.clientWidth / 2, y = ScrollBox1.clientHeight / 2) {
    next = core.zoomKept(next);
    if (!picture || next === zoom) return;
    const anchor = pictureAt(x, y);
    zoom = next;
    settings.set('zoom', zoom);
    show();
    putAt(anchor, x, y);
    draw(false);
  }

  // A step of the zoom from the keyboard: about the point the view keeps in sight where it is
  // in view (else the middle), which stays in sight; 0 for the view's own size.
  function zoomStep(direction) {
    if (!picture) return;
    const next = direction === 0 ? 1 : direction > 0 ? core.zoomIn(zoom) : core.zoomOut(zoom);
    const kept = picture.followed ?? rootOf(picture);
    let x;
    let y;
    if (kept && seen(kept, viewOver())) {
      const s = scales();
      x = (kept.x - frame.x) * s.x + PaintBox1.offsetLeft - ScrollBox1.scrollLeft;
      y = (kept.y - frame.y) * s.y + PaintBox1.offsetTop - ScrollBox1.scrollTop;
    }
    zoomTo(next, x, y);
    follow();
  }

  // A press on the picture as the core takes it: the point in the picture as shown, and the
  // size the whole picture is shown at.
  function pressAt(event) {
    const box = PaintBox1.getBoundingClientRect();
    const s = scales();
    return {
      x: event.clientX - box.left + frame.x * s.x,
      y: event.clientY - box.top + frame.y * s.y,
      width: picture.width * s.x,
      height: picture.height * s.y,
    };
  }

  // «Сжимать рисунок до размеров экрана» by the user: the zoom starts again at 1. A link's
  // view keeps the zoom.
  CheckBox1.addEventListener('change', () => {
    zoom = 1;
    settings.set('zoom', zoom);
    show();
    follow();
  });
  function shrink(on) {
    if (CheckBox1.checked === on) return;
    CheckBox1.checked = on;
    show();
  }

  // The presentation view opens with the point followed (else the root) across the middle of
  // the screen, so that the hall sees both sides of it.
  function present(on) {
    presenting = on;
    show();
    const kept = picture && (picture.followed ?? rootOf(picture));
    if (on && kept) ScrollBox1.scrollLeft = (kept.x - frame.x) * scales().x + PaintBox1.offsetLeft - ScrollBox1.clientWidth / 2;
    follow();
  }

  ScrollBox1.addEventListener('scroll', () => draw(false), { passive: true });
  // The views that fit the picture to the view follow its size.
  new ResizeObserver(() => {
    if (kind() === 'natural') draw(false);
    else {
      show();
      follow();
    }
  }).observe(ScrollBox1, { box: 'border-box' });
  phone.addEventListener('change', () => {
    show();
    follow();
  });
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
    motion.begin(c);
    picture = lesson.picture();
    show();
    if (!motion.moving()) follow();
  });

  return {
    picture: () => picture,
    frame: () => frame,
    shown: () => shown,
    scales,
    zoom: () => zoom,
    zoomTo,
    zoomStep,
    zoomFactor: core.zoomIn(1), // one step of the zoom
    pressAt,
    shrunk: () => CheckBox1.checked,
    shrink,
    present,
    follow,
    redraw: () => draw(true),
    moved: () => draw(false),
    onResize: (then) => resized.push(then),
    element: ScrollBox1,
    motion,
  };
}
