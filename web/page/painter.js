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
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.fillStyle = look.paper;
    g.fillRect(0, 0, g.canvas.width, g.canvas.height);
    const k = view.ratio;
    g.setTransform(k * view.scaleX, 0, 0, k * view.scaleY, -view.left * k, -view.top * k);
    const natural = view.scaleX === 1 && view.scaleY === 1;
    const scale = Math.min(view.scaleX, view.scaleY);
    const pixel = 1 / scale; // a page pixel in the picture's
    const detail = core.detailAt(scale);
    // At natural size a line runs through the middle of the pixels it covers, as the raster's.
    const mid = natural ? 0.5 : 0;
    const outline = natural ? radius - 0.5 : radius;
    const x0 = view.left / view.scaleX;
    const y0 = view.top / view.scaleY;
    const x1 = (view.left + view.width) / view.scaleX;
    const y1 = (view.top + view.height) / view.scaleY;
    const reach = core.reach(pixel);
    g.font = `${look.keyFontPixels}px sans-serif`;
    g.textBaseline = 'alphabetic';
    if (!keyMetrics) {
      const m = g.measureText('0');
      const ascent = m.fontBoundingBoxAscent ?? 10;
      keyMetrics = { ascent, height: ascent + (m.fontBoundingBoxDescent ?? 3) };
    }
    g.lineWidth = natural ? 1 : pixel;
    g.strokeStyle = look.ink;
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
    shapeMarks: () => shapeMarks,
    markShapes: (on) => {
      shapeMarks = on;
    },
  };
}
