// The canvas painter: paints a picture of the lesson as the core describes a step, on any
// canvas, at any scale. Marks by shape («Метки не только цветом») are its to keep.
function PicturePainter(core, look) {
  'use strict';

  let shapeMarks = false;
  let keyMetrics = null;
  const keyWidths = new Map(); // the width of each key's text, measured once

  // Paints the part of the picture `p` that the view shows: white, then each node that meets
  // it in drawing order, its edge, its circle in the colour of its kind with a black outline,
  // its rings when marks by shape are on, and its key on a box of the fill colour; over them
  // the intervals of the step's way, each on its box of paper; leaving out what the scale
  // leaves out. The view's left, top, width and height are in the page's pixels, the scales
  // from the picture's pixels to the page's, the ratio the device's pixels to the page's.
  function paint(g, p, view) {
    const radius = core.nodeRadius;
    const textOffset = core.textOffset;
    const { natural, pixel, detail, mid, outline, x0, y0, x1, y1, reach } = begin(g, view);
    const nodes = p.nodes;
    const seen = []; // the index of each node that meets the view
    for (let i = 0; i < nodes.length; i += 6) {
      const x = nodes[i + 2];
      const y = nodes[i + 3];
      const ex = nodes[i + 4];
      const ey = nodes[i + 5];
      if (Math.max(ex, x + radius) + reach < x0 || Math.min(ex, x - radius) - reach > x1) continue;
      if (y + radius + reach < y0 || Math.min(ey, y - radius) - reach > y1) continue;
      seen.push(i);
    }
    const drawEdge = (i) => {
      g.beginPath();
      g.moveTo(nodes[i + 4] + mid, nodes[i + 5] + mid);
      g.lineTo(nodes[i + 2] + mid, nodes[i + 3] + mid);
      g.stroke();
    };
    const rings = {}; // by node kind, asked of the core once a paint
    // Circles without an outline go over all the edges, which would darken circles that small.
    if (!detail.outline) seen.forEach(drawEdge);
    for (const i of seen) {
      const key = nodes[i];
      const kind = nodes[i + 1];
      const x = nodes[i + 2];
      const y = nodes[i + 3];
      const fill = look.fills[kind];
      if (!detail.plainCircles && kind === 1) continue; // a plain circle under a pixel: its edge shows it
      if (detail.outline) drawEdge(i);
      g.beginPath();
      g.arc(x, y, outline, 0, 2 * Math.PI);
      g.fillStyle = fill;
      g.fill();
      if (detail.outline) g.stroke();
      drawRings(g, x, y, outline, (rings[kind] ??= core.ringsOf(kind, shapeMarks, pixel)));
      if (!detail.key) continue;
      const text = String(key);
      g.fillStyle = fill;
      let textWidth = keyWidths.get(key);
      if (textWidth === undefined) {
        textWidth = Math.ceil(g.measureText(text).width);
        keyWidths.set(key, textWidth);
      }
      g.fillRect(x - textOffset, y - textOffset, textWidth, keyMetrics.height);
      g.fillStyle = look.ink;
      g.fillText(text, x - textOffset, y - textOffset + keyMetrics.ascent);
    }
    if (detail.key) drawBounds(g, p.bounds, x0, y0, x1, y1, mid);
    drawPractice(g, p, outline, natural ? 1 : pixel);
  }

  // Paper over the canvas, the view's transform, the keys' font and the edges' pen: what a
  // step's picture and a transition's frame are painted with at the view's scale.
  function begin(g, view) {
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.fillStyle = look.paper;
    g.fillRect(0, 0, g.canvas.width, g.canvas.height);
    const k = view.ratio;
    g.setTransform(k * view.scaleX, 0, 0, k * view.scaleY, -view.left * k, -view.top * k);
    const natural = view.scaleX === 1 && view.scaleY === 1;
    const scale = Math.min(view.scaleX, view.scaleY);
    const pixel = 1 / scale; // a page pixel in the picture's
    g.font = `${look.keyFontPixels}px sans-serif`;
    g.textBaseline = 'alphabetic';
    if (!keyMetrics) {
      const m = g.measureText('0');
      const ascent = m.fontBoundingBoxAscent ?? 10;
      keyMetrics = { ascent, height: ascent + (m.fontBoundingBoxDescent ?? 3) };
    }
    g.lineWidth = natural ? 1 : pixel;
    g.strokeStyle = look.ink;
    return {
      natural,
      pixel,
      detail: core.detailAt(scale),
      // At natural size a line runs through the middle of the pixels it covers, as the raster's.
      mid: natural ? 0.5 : 0,
      outline: natural ? core.nodeRadius - 0.5 : core.nodeRadius,
      x0: view.left / view.scaleX,
      y0: view.top / view.scaleY,
      x1: (view.left + view.width) / view.scaleX,
      y1: (view.top + view.height) / view.scaleY,
      reach: core.reach(pixel),
    };
  }

  // Paints the part of a transition's frame `f` (lesson.frame) that the view shows: each node
  // where the frame puts it, as large and as opaque as it says, its edges (the old one fading
  // out as the new one fades in), the fill between its kinds' and the rings of each as far as
  // it shows; then the keys on their way, the intervals, and practice's marks, each as opaque
  // as the frame says.
  function paintFrame(g, f, view) {
    const { natural, pixel, detail, mid, outline, x0, y0, x1, y1, reach } = begin(g, view);
    const n = f.nodes;
    const seen = [];
    for (let i = 0; i < n.length; i += 14) {
      const r = outline * n[i + 8] + reach;
      const left = Math.min(n[i], n[i + 2], n[i + 5]);
      const right = Math.max(n[i], n[i + 2], n[i + 5]);
      const top = Math.min(n[i + 1], n[i + 3], n[i + 6]);
      if (right + r < x0 || left - r > x1 || n[i + 1] + r < y0 || top - r > y1) continue;
      seen.push(i);
    }
    const drawEdges = (i) => {
      for (const at of [5, 2]) {
        const share = n[i + at + 2];
        if (share <= 0) continue;
        g.globalAlpha = n[i + 9] * share;
        g.beginPath();
        g.moveTo(n[i + at] + mid, n[i + at + 1] + mid);
        g.lineTo(n[i] + mid, n[i + 1] + mid);
        g.stroke();
      }
    };
    const rings = {}; // by node kind, asked of the core once a frame
    if (!detail.outline) seen.forEach(drawEdges);
    for (const i of seen) {
      if (detail.outline) drawEdges(i);
      const circle = outline * n[i + 8];
      g.globalAlpha = n[i + 9];
      g.beginPath();
      g.arc(n[i], n[i + 1], circle, 0, 2 * Math.PI);
      g.fillStyle = '#' + n[i + 10].toString(16).padStart(6, '0');
      g.fill();
      if (detail.outline) g.stroke();
      for (const [kind, share] of [[n[i + 11], n[i + 13]], [n[i + 12], 1 - n[i + 13]]]) {
        if (share <= 0) continue;
        g.globalAlpha = n[i + 9] * share;
        drawRings(g, n[i], n[i + 1], circle, (rings[kind] ??= core.ringsOf(kind, shapeMarks, pixel)));
      }
    }
    if (detail.key) {
      g.fillStyle = look.ink;
      const k = f.keys;
      for (let i = 0; i < k.length; i += 4) {
        if (k[i + 1] > x1 || k[i + 2] > y1 || k[i + 1] + 40 < x0 || k[i + 2] + 20 < y0) continue;
        g.globalAlpha = k[i + 3];
        g.fillText(String(k[i]), k[i + 1], k[i + 2] + keyMetrics.ascent);
      }
      for (const b of f.bounds) {
        g.globalAlpha = b.opacity;
        drawBounds(g, [b], x0, y0, x1, y1, mid);
      }
    }
    const lineWidth = natural ? 1 : pixel;
    for (let i = 0; i < f.openPlaces.length; i += 3) {
      g.globalAlpha = f.openPlaces[i + 2];
      drawPractice(g, { openPlaces: [f.openPlaces[i], f.openPlaces[i + 1]], focusRing: null, answerMarks: [] }, outline, lineWidth);
    }
    for (let i = 0; i < f.focusRings.length; i += 3) {
      g.globalAlpha = f.focusRings[i + 2];
      drawPractice(g, { openPlaces: [], focusRing: { x: f.focusRings[i], y: f.focusRings[i + 1] }, answerMarks: [] }, outline, lineWidth);
    }
    for (const mark of f.answerMarks) {
      g.globalAlpha = mark.opacity;
      drawPractice(g, { openPlaces: [], focusRing: null, answerMarks: [mark] }, outline, lineWidth);
    }
    g.globalAlpha = 1;
  }

  // Practice, over the step: the empty places offered as answers, dashed circles of a node's
  // size on paper; the keyboard's focus ring around its place; and the marks of the answer,
  // each a disc of paper outlined in its ink, holding a tick or a cross in that ink.
  function drawPractice(g, p, outline, lineWidth) {
    g.save();
    g.lineWidth = lineWidth;
    g.strokeStyle = look.ink;
    g.fillStyle = look.paper;
    g.setLineDash([look.openPlaceDash, look.openPlaceDash]);
    for (let i = 0; i < p.openPlaces.length; i += 2) {
      g.beginPath();
      g.arc(p.openPlaces[i], p.openPlaces[i + 1], outline, 0, 2 * Math.PI);
      g.fill();
      g.stroke();
    }
    if (p.focusRing) {
      g.setLineDash([look.focusDash, look.focusDash]);
      g.strokeStyle = look.focusInk;
      g.lineWidth = look.focusRing.width;
      g.beginPath();
      g.arc(p.focusRing.x, p.focusRing.y, outline + look.focusRing.gap, 0, 2 * Math.PI);
      g.stroke();
    }
    g.setLineDash([]);
    g.lineCap = 'round';
    g.lineJoin = 'round';
    for (const mark of p.answerMarks) {
      g.lineWidth = mark.width;
      g.strokeStyle = mark.ink;
      g.beginPath();
      g.arc(mark.x, mark.y, mark.radius, 0, 2 * Math.PI);
      g.fill();
      g.stroke();
      g.beginPath();
      for (const [fromX, fromY, toX, toY] of mark.strokes) {
        g.moveTo(fromX, fromY);
        g.lineTo(toX, toY);
      }
      g.stroke();
    }
    g.restore();
  }

  // The intervals whose boxes meet the part from (x0, y0) to (x1, y1), each text placed
  // across its box as the core says, an empty place's under its dashed link. The line width
  // and stroke are the picture's edges'.
  function drawBounds(g, bounds, x0, y0, x1, y1, mid) {
    for (const b of bounds) {
      if (b.link) {
        g.beginPath();
        g.setLineDash([look.linkDash, look.linkDash]);
        g.strokeStyle = look.boundsInk;
        g.moveTo(b.link[0] + mid, b.link[1] + mid);
        g.lineTo(b.link[2] + mid, b.link[3] + mid);
        g.stroke();
        g.setLineDash([]);
        g.strokeStyle = look.ink;
      }
      // A font wider than the core allows for would spill over the box: a box's width aside.
      if (b.x + 2 * b.width < x0 || b.x - b.width > x1 || b.y + b.height < y0 || b.y > y1) continue;
      g.fillStyle = look.paper;
      g.fillRect(b.x, b.y, b.width, b.height);
      g.fillStyle = look.boundsInk;
      g.textAlign = b.align;
      const x = b.align === 'right' ? b.x + b.width : b.align === 'center' ? b.x + b.width / 2 : b.x;
      g.fillText(b.text, x, b.y + keyMetrics.ascent);
    }
    g.textAlign = 'start';
  }

  // The rings around the circle of the outline's radius at (x, y), in the ink.
  function drawRings(g, x, y, outline, rings) {
    const width = g.lineWidth;
    for (const ring of rings) {
      g.beginPath();
      g.lineWidth = ring.width;
      g.arc(x, y, outline + ring.gap, 0, 2 * Math.PI);
      g.stroke();
    }
    g.lineWidth = width;
  }

  return {
    paint,
    paintFrame,
    shapeMarks: () => shapeMarks,
    markShapes: (on) => {
      shapeMarks = on;
    },
  };
}
