// The page's script: it forwards what the user does to the lesson in the core and shows the
// lesson's state in the controls and the picture. Every rule of stepping is the core's; this
// script knows only how the page shows things.
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);

  const Form1 = byId('Form1');
  const Button1 = byId('Button1');
  const Button2 = byId('Button2');
  const Button3 = byId('Button3');
  const Button4 = byId('Button4');
  const Button5 = byId('Button5');
  const RadioGroup1 = byId('RadioGroup1');
  const RadioGroup1Caption = byId('RadioGroup1Caption');
  let radios = []; // the items of the action choice, made from the core's operations
  let operationItems = []; // the menu «Действие»'s items, one per operation in the core's order
  const NDeleteByPredecessor = byId('NDeleteByPredecessor');
  const NDeleteBySuccessor = byId('NDeleteBySuccessor');
  const Edit1 = byId('Edit1');
  const CheckBox1 = byId('CheckBox1');
  const TrackBar1 = byId('TrackBar1');
  const Label1 = byId('Label1');
  const Label2 = byId('Label2');
  const Label3 = byId('Label3');
  const Edit2 = byId('Edit2');
  const ScrollBox1 = byId('ScrollBox1');
  const PaintBox1 = byId('PaintBox1');
  const canvas = byId('Picture');
  const canvasContext = canvas.getContext('2d');
  const OpenDialog1 = byId('OpenDialog1');
  const ErrorBox = byId('ErrorBox');
  const Loading = byId('Loading');
  const Explanations = byId('Explanations');
  const StepSentence = byId('StepSentence');
  const NextTask = byId('NextTask');
  const N5 = byId('N5');
  const N8 = byId('N8');
  const N9 = byId('N9');
  const N20 = byId('N20');
  const N23 = byId('N23');

  let core = null;
  let lesson = null;
  let look = null; // how a step is drawn, the core's description: colours, fills, key font
  let picture = null; // the lesson's picture: width, height, focus, nodes (6 numbers a node), bounds
  let drawsShown = -1;
  let shown = { width: 0, height: 0 }; // the picture's size in the page, natural or shrunk
  let zoom = 1; // the user's zoom of the picture, over its natural or shrunk size
  let drawnView = '';
  let shapeMarks = false;
  let keyText = '';
  let keySelection = [0, 0];
  let timer = null;
  let timerPace = 0;
  let lastSpoken = null; // what the live region said last, but for a task's start
  let verdictsSpoken = 0; // the lesson's count of verdicts when the live region said the last
  let taskSpoken = ''; // the task whose start the live region said last
  let fileReading = 0; // counts the loads begun and abandoned: a load goes on while it is the last
  let loading = null; // the load going on: the file's name, the tree's text when it began

  // ---- Mirroring the lesson ----------------------------------------------------------------

  // Runs what the user did; the controls then show where it left the lesson, and an error it
  // reports shows in the error box.
  function handle(action) {
    const focused = document.activeElement;
    const error = action();
    mirror();
    keepFocusOn(focused);
    if (typeof error === 'string' && error !== '') showError(error);
    if (loading && treeChangedWhileLoading()) abandonLoad();
  }

  // Writes a text or a property only when it changes: a write of the same text would still
  // make the browser lay the page out again.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function mirror() {
    const c = lesson.controls();
    for (const radio of radios) if (radio.disabled === c.actionChoiceEnabled) radio.disabled = !c.actionChoiceEnabled;
    if (c.chosenItem < 0) {
      for (const radio of radios) if (radio.checked) radio.checked = false;
    } else if (!radios[c.chosenItem].checked) {
      radios[c.chosenItem].checked = true;
    }
    setText(RadioGroup1Caption, c.actionCaption);
    operationItems.forEach((item, operation) => {
      setAttribute(item, 'aria-disabled', String(!c.actionChoiceEnabled));
      setAttribute(item, 'aria-checked', String(operation === c.chosen));
    });
    const bySuccessor = lesson.deletesBySuccessor();
    setAttribute(NDeleteByPredecessor, 'aria-checked', String(!bySuccessor));
    setAttribute(NDeleteBySuccessor, 'aria-checked', String(bySuccessor));
    setAttribute(N23, 'aria-checked', String(lesson.practising()));
    // Setting the field's text from here is not the user's edit: no input event follows.
    if (Edit1.value !== c.keyText) Edit1.value = c.keyText;
    keyText = c.keyText;
    if (Edit1.disabled === c.keyFieldEnabled) Edit1.disabled = !c.keyFieldEnabled;
    if (Edit2.value !== c.inOrderLine) Edit2.value = c.inOrderLine;
    if (Edit2.disabled === c.inOrderLineEnabled) Edit2.disabled = !c.inOrderLineEnabled;
    if (Button3.disabled === c.nextEnabled) Button3.disabled = !c.nextEnabled;
    if (Button4.disabled === c.backEnabled) Button4.disabled = !c.backEnabled;
    if (Button5.disabled === c.autoEnabled) Button5.disabled = !c.autoEnabled;
    setText(Button5, pageText(c.autoMode ? 'byHand' : 'auto'));
    if (TrackBar1.hidden === c.autoMode) TrackBar1.hidden = !c.autoMode;
    setText(Label1, c.autoMode ? pageText('pace') : '');
    setText(Label2, c.resultCaption);
    setText(Label3, c.walkCaption);
    if (Number(TrackBar1.value) !== c.pace) TrackBar1.value = c.pace;
    runTimer(c.autoMode, c.pace);
    if (c.draws !== drawsShown) {
      drawsShown = c.draws;
      picture = lesson.picture();
      showPicture();
      followFocus();
    }
    explain();
    tools.mirrored(c);
    course.mirrored();
  }

  // The timer steps at the pace while stepping is automatic. A new pace starts its count afresh.
  function runTimer(on, pace) {
    if (on && (timer === null || timerPace !== pace)) {
      clearInterval(timer);
      timer = setInterval(() => handle(() => lesson.next()), pace);
      timerPace = pace;
    } else if (!on && timer !== null) {
      clearInterval(timer);
      timer = null;
    }
  }

  // A control that the change disabled or hid loses the keyboard focus: it moves on to the
  // next control that takes it, as in the desktop window, instead of falling out of the page.
  function keepFocusOn(focused) {
    if (!focused || focused === document.body || !Form1.contains(focused)) return;
    if (!focused.disabled && !focused.hidden) return;
    const order = Array.from(Form1.querySelectorAll('button, input, [tabindex="0"]'));
    const from = order.indexOf(focused);
    for (let step = 1; step < order.length; step++) {
      const next = order[(from + step) % order.length];
      const takesFocus = !next.disabled && !next.hidden && (next.type !== 'radio' || next.checked);
      if (takesFocus) {
        next.focus();
        return;
      }
    }
  }

  // ---- The explanations --------------------------------------------------------------------

  // Sentences read out one after another: a full stop between them unless one ends a sentence.
  const joined = (texts) =>
    texts.filter(Boolean).reduce((all, text) => (all ? `${all}${/[.!?…]$/.test(all) ? '' : '.'} ${text}` : text), '');

  // The step's sentence goes to the live region, which screen readers read out, and with the
  // last step the run's result, as the panel shows it; in practice each verdict with the step
  // it shows («Верно! Шаг 3 из 4»), the question asked, and a task of a series as it starts.
  // A new verdict is said even when its words are the last one's. The panel, when open, shows
  // the whole explanation.
  function explain() {
    const e = lesson.explain();
    const verdicts = lesson.verdicts();
    const spoken = joined([e.verdict && joined([e.verdict, e.progress]), e.sentence, e.question, e.result]);
    const taskStarts = e.taskStart !== taskSpoken;
    if (spoken !== lastSpoken || verdicts !== verdictsSpoken || taskStarts) {
      lastSpoken = spoken;
      verdictsSpoken = verdicts;
      taskSpoken = e.taskStart;
      say(joined([taskStarts ? e.taskStart : '', spoken]));
    }
    if (Explanations.hidden) return;
    setText(
      byId('ExplanationsTitle'),
      e.operation ? pageText('explanationsOf').replace('%1', e.operation) : pageText('explanationsWindow'),
    );
    setText(byId('Progress'), e.progress);
    setText(byId('Comparisons'), e.comparisons);
    const code = byId('Code');
    const codeLines = e.pseudocode;
    while (code.children.length > codeLines.length) code.lastChild.remove();
    while (code.children.length < codeLines.length) code.append(document.createElement('li'));
    codeLines.forEach((text, i) => {
      const line = code.children[i];
      const current = i === e.line;
      const shown = core.codeLineShown(text, current);
      setText(line, shown);
      // A line too long for the panel goes on under its own text, not under the margin.
      const hang = `${shown.search(/[^ ▶]/)}ch`;
      if (line.style.getPropertyValue('--hang') !== hang) line.style.setProperty('--hang', hang);
      if (current) line.setAttribute('aria-current', 'step');
      else line.removeAttribute('aria-current');
    });
    setText(byId('Sentence'), e.sentence);
    setText(byId('Interval'), e.interval);
    setText(byId('Queue'), e.queue);
    setText(byId('Result'), e.result);
    setText(byId('Hint'), e.hint);
    setText(byId('Task'), e.task);
    setText(byId('Question'), e.question);
    const keys = byId('PracticeKeys');
    if (keys.hidden === Boolean(e.question)) keys.hidden = !e.question;
    const verdict = byId('Verdict');
    setText(verdict, e.verdict);
    const ink = e.verdict ? (e.verdictRight ? look.rightInk : look.wrongInk) : '';
    if (verdict.style.getPropertyValue('--verdict-ink') !== ink) verdict.style.setProperty('--verdict-ink', ink);
    setText(NextTask, e.nextTask);
    if (NextTask.hidden === Boolean(e.nextTask)) NextTask.hidden = !e.nextTask;
    setText(byId('Score'), e.score);
    const scores = byId('TaskScores');
    const lines = e.taskScores;
    while (scores.children.length > lines.length) scores.lastChild.remove();
    while (scores.children.length < lines.length) scores.append(document.createElement('li'));
    lines.forEach((text, i) => setText(scores.children[i], text));
  }

  // A new element in the live region: screen readers read what is added, even the same words.
  function say(text) {
    const said = document.createElement('span');
    said.textContent = text;
    StepSentence.replaceChildren(said);
  }

  function showExplanations(on) {
    Explanations.hidden = !on;
    N8.setAttribute('aria-checked', String(on));
    remember(Setting.explanations, on);
    if (on) explain();
    drawVisible(false); // the window may have moved
  }

  // ---- The picture -------------------------------------------------------------------------

  // Sizes the picture's area, natural or scaled to fit the view's box keeping its proportions,
  // either times the user's zoom, and draws the part in view.
  function showPicture() {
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
    drawVisible(true);
  }

  // The canvas is the size of the visible part of the picture (never of a whole deep tree);
  // it stays in view while the area scrolls, and shows what lies under it. Its backing store
  // has the device's pixels, so the picture is crisp at any zoom.
  function drawVisible(force) {
    if (!picture) return;
    const viewWidth = ScrollBox1.clientWidth;
    const viewHeight = ScrollBox1.clientHeight;
    const width = Math.min(viewWidth, shown.width);
    const height = Math.min(viewHeight, shown.height);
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
    paint(canvasContext, picture, {
      scaleX: shown.width / picture.width,
      scaleY: shown.height / picture.height,
      left,
      top,
      width,
      height,
      ratio,
    });
  }

  // The scale that fits the whole picture into the view's box, its scroll bars left out: the
  // room the picture has when it needs none.
  function fitScale() {
    const width = ScrollBox1.offsetWidth - 2 * ScrollBox1.clientLeft;
    const height = ScrollBox1.offsetHeight - 2 * ScrollBox1.clientTop;
    return Math.max(0.01, Math.min(width / picture.width, height / picture.height));
  }

  let keyMetrics = null;
  const keyWidths = new Map(); // the width of each key's text, measured once

  // Paints the part of the picture that the view shows as the core describes a step: white,
  // then each node that meets it in drawing order, its edge, its circle in the colour of its
  // kind with a black outline, its rings when marks by shape are on, and its key on a box of
  // the fill colour; over them the intervals of the step's way, each on its box of paper;
  // leaving out what the scale leaves out. The view's left, top, width and height are in the
  // page's pixels, the scales from the picture's pixels to the page's.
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

  // Scrolls as the core says to show the point it keeps in sight (the keyboard's focus ring in
  // practice, else the node the step looks at), in the picture's own pixels at whatever size
  // it is shown.
  function followFocus() {
    if (picture.followed) showPoint(picture.followed.x, picture.followed.y);
  }

  function showPoint(x, y) {
    const scaleX = shown.width / picture.width;
    const scaleY = shown.height / picture.height;
    const left = Math.round(ScrollBox1.scrollLeft / scaleX);
    const top = Math.round(ScrollBox1.scrollTop / scaleY);
    const to = core.scrollToShow(x, y, left, top,
      Math.floor(ScrollBox1.clientWidth / scaleX), Math.floor(ScrollBox1.clientHeight / scaleY),
      picture.width, picture.height);
    if (to.left !== left) ScrollBox1.scrollLeft = to.left * scaleX;
    if (to.top !== top) ScrollBox1.scrollTop = to.top * scaleY;
    drawVisible(false);
  }

  // ---- Moving and zooming the picture -------------------------------------------------------

  const Zoom = { least: 0.1, most: 8, step: 1.25 };

  // Zooms keeping the point of the view at (x, y) (from its top-left corner, its centre when
  // not given) over the same point of the picture.
  function zoomTo(next, x = ScrollBox1.clientWidth / 2, y = ScrollBox1.clientHeight / 2) {
    next = Math.min(Zoom.most, Math.max(Zoom.least, next));
    if (!picture || next === zoom) return;
    const alongX = (ScrollBox1.scrollLeft + x) / shown.width;
    const alongY = (ScrollBox1.scrollTop + y) / shown.height;
    zoom = next;
    showPicture();
    ScrollBox1.scrollLeft = alongX * shown.width - x;
    ScrollBox1.scrollTop = alongY * shown.height - y;
    drawVisible(false);
  }

  // The point of the event in the view, from its top-left corner inside the border.
  function inView(point) {
    const box = ScrollBox1.getBoundingClientRect();
    return { x: point.clientX - box.left - ScrollBox1.clientLeft, y: point.clientY - box.top - ScrollBox1.clientTop };
  }

  // Dragging the picture moves it; two fingers pinching zoom it about their middle; Ctrl+wheel
  // zooms it about the pointer; + and − zoom it about the middle of the view, 0 shows it at the
  // size chosen by «Сжимать рисунок до размеров экрана».
  function wirePanAndZoom() {
    const pointers = new Map(); // the pointers pressed on the picture, by id: where they are
    let pinch = null; // the zoom and the fingers' distance when the pinch began
    const spread = () => {
      const [a, b] = Array.from(pointers.values());
      return { distance: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
        middle: inView({ clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2 }) };
    };
    let tap = null; // a press on the picture that answers, in practice, unless it moves on
    ScrollBox1.addEventListener('pointerdown', (event) => {
      if (event.target === ScrollBox1) return; // on a scroll bar
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      ScrollBox1.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, { clientX: event.clientX, clientY: event.clientY });
      pinch = pointers.size === 2 ? { zoom, distance: spread().distance } : null;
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
        ScrollBox1.scrollTop -= now.clientY - last.clientY;
      } else if (pinch && pinch.distance > 0) {
        const { distance, middle } = spread();
        zoomTo((pinch.zoom * distance) / pinch.distance, middle.x, middle.y);
      }
    });
    const lift = (event) => {
      pointers.delete(event.pointerId);
      pinch = pointers.size === 2 ? { zoom, distance: spread().distance } : null;
      if (event.pointerId !== tap?.id) tap = null;
    };
    ScrollBox1.addEventListener('pointerup', (event) => {
      const tapped = tap?.id === event.pointerId && pointers.size === 1;
      lift(event);
      tap = null;
      if (tapped && lesson.practising()) answerAt(event);
    });
    ScrollBox1.addEventListener('pointercancel', lift);
    ScrollBox1.addEventListener('wheel', (event) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      const notches = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? event.deltaY / 100 : event.deltaY / 3;
      const at = inView(event);
      zoomTo(zoom * Zoom.step ** -notches, at.x, at.y);
    }, { passive: false });
    ScrollBox1.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      if (lesson.practising() && practiceKey(event)) return;
      const to = { '+': zoom * Zoom.step, '=': zoom * Zoom.step, '-': zoom / Zoom.step, '−': zoom / Zoom.step, 0: 1 }[event.key];
      if (to === undefined) return;
      event.preventDefault();
      zoomTo(to);
    });
  }

  // ---- Practice ----------------------------------------------------------------------------

  // A press that moves no further than `travel` page pixels is a tap; it answers with the place
  // there, the core giving a mouse less slack around a circle than a finger or a pen.
  const Tap = { travel: 6 };

  // The tap as the picture is shown, whatever its zoom, shrink and scroll.
  function answerAt(event) {
    const box = PaintBox1.getBoundingClientRect();
    const mouse = event.pointerType === 'mouse';
    handle(() => lesson.answerAt(event.clientX - box.left, event.clientY - box.top, box.width, box.height, mouse));
  }

  // With the focus on the picture: the arrows move the focus ring, Enter answers with its place,
  // and a key typed takes the ring to its node, as the core reads what is typed (TypedKey).
  const Arrows = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down' };

  function practiceKey(event) {
    if (Arrows[event.key]) {
      event.preventDefault();
      handle(() => lesson.moveFocus(Arrows[event.key]));
      return true;
    }
    if (event.key === 'Enter') {
      event.preventDefault();
      handle(() => lesson.answerFocused());
      return true;
    }
    if (!lesson.typeKey(event.key, performance.now())) return false;
    event.preventDefault();
    handle(() => {}); // the ring shown where the key typed took it
    return true;
  }

  // «Режим → Тренировка», and a series started: the questions are asked in the explanations,
  // and answered on the picture, which keeps the keyboard.
  function practise(on) {
    handle(() => lesson.practise(on));
    if (on) {
      showPractice();
      ScrollBox1.focus();
    }
  }

  function showPractice() {
    if (Explanations.hidden) showExplanations(true);
    tools.showLink();
  }

  // Ctrl+T, where the browser leaves it to the page (most keep it for a new tab).
  function wirePracticeShortcut() {
    document.addEventListener('keydown', (event) => {
      if (event.code !== 'KeyT' || !(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
      if (document.querySelector('dialog[open]')) return;
      event.preventDefault();
      practise(!lesson.practising());
    });
  }

  // ---- Tree files --------------------------------------------------------------------------

  const FilePart = 1 << 20;

  // Reads the chosen file in parts and hands them to the core; the lesson changes only when
  // the whole file has been read, or reading it has failed. While it reads, the page shows the
  // file's name and how much is read, and «Создать» and «Загрузить», which would replace the
  // tree before the file does, are disabled. One file loads at a time.
  async function loadFile(file) {
    if (loading) {
      showError(pageText('stillLoading').replace('%1', loading.name));
      return;
    }
    const reading = ++fileReading;
    loading = { name: file.name, tree: lesson.treeText() };
    showLoading(0);
    lesson.beginTreeFile();
    try {
      for (let at = 0; ; ) {
        const bytes = new Uint8Array(await file.slice(at, at + FilePart).arrayBuffer());
        if (reading !== fileReading) return;
        at += bytes.length;
        const more = bytes.length > 0 && at < file.size;
        showLoading(at / file.size);
        if (!lesson.readTreeFilePart(bytes, more) || !more) break;
      }
    } catch (error) {
      if (reading === fileReading) endLoad(() => lesson.failTreeFile(String(error && error.name)));
      return;
    }
    if (reading !== fileReading) return;
    if (treeChangedWhileLoading()) abandonLoad();
    else endLoad(() => lesson.endTreeFile());
  }

  // The user changed the tree while the file was read: the file does not replace it.
  const treeChangedWhileLoading = () => lesson.treeText() !== loading.tree;

  function endLoad(action) {
    loading = null;
    showLoading();
    window.kronolis.loads++;
    handle(action);
  }

  // The load is abandoned: the tree stays as the user made it, and the user is told.
  function abandonLoad() {
    const { name } = loading;
    fileReading++;
    endLoad(() => pageText('loadAbandoned').replace('%1', name));
  }

  // The busy sign, with the part of the file read; without a load, the page as usual.
  function showLoading(part = 0) {
    const on = loading !== null;
    if (Loading.hidden === on) Loading.hidden = !on;
    const focused = document.activeElement;
    Button1.disabled = on;
    Button2.disabled = on;
    N5.setAttribute('aria-disabled', String(on));
    keepFocusOn(focused);
    setText(byId('LoadingText'), on ? pageText('loadingFile').replace('%1', loading.name) : '');
    byId('LoadingProgress').value = part;
  }

  function chooseFile() {
    if (!loading) OpenDialog1.click();
  }

  OpenDialog1.addEventListener('change', () => {
    const file = OpenDialog1.files[0];
    OpenDialog1.value = '';
    if (file) loadFile(file);
  });

  // A file dropped anywhere on the page loads as a chosen one. Nothing else dropped outside
  // the key field does anything: no link or file opens in the page's place.
  const carriesFiles = (event) =>
    event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    if (carriesFiles(event) && ++dragDepth === 1) document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (carriesFiles(event) && --dragDepth <= 0) {
      dragDepth = 0;
      document.body.classList.remove('dropping');
    }
  });
  document.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    } else if (event.target !== Edit1) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'none';
    }
  });
  document.addEventListener('drop', (event) => {
    dragDepth = 0;
    document.body.classList.remove('dropping');
    if (carriesFiles(event)) {
      event.preventDefault();
      const files = event.dataTransfer.files;
      if (files.length === 0) return;
      const busy = loading !== null;
      loadFile(files[0]);
      if (!busy && files.length > 1) showError(pageText('filesIgnored').replace('%1', files[0].name));
    } else if (event.target !== Edit1) {
      event.preventDefault();
    }
  });

  // ---- Saving ------------------------------------------------------------------------------

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
    tools.notify(core.savedFileNote(name));
  }

  // A tree with keys that a tree file cannot hold is not saved: it would not load back whole.
  function saveTree() {
    const beyond = lesson.keysBeyondTreeFile();
    if (beyond.length > 0) {
      const message = pageText('treeNotSaved', beyond.length)
        .replace('%2', core.leastFileKey)
        .replace('%3', core.greatestFileKey)
        .replace('%1', beyond.join(pageText('and')));
      showError(core.errorBoxText(message));
      return;
    }
    download(new Blob([lesson.treeText()], { type: 'text/plain' }), pageText('treeFileName'));
  }

  // The picture of the step shown, at its natural size, on a canvas of its own that lives
  // only while the PNG is made.
  function savePng() {
    const whole = document.createElement('canvas');
    whole.width = picture.width;
    whole.height = picture.height;
    const g = whole.getContext('2d');
    if (!g) {
      showError(pageText('pictureTooLarge'));
      return;
    }
    const p = picture;
    paint(g, p, { scaleX: 1, scaleY: 1, left: 0, top: 0, width: p.width, height: p.height, ratio: 1 });
    whole.toBlob((blob) => {
      whole.width = 0;
      whole.height = 0;
      if (blob) download(blob, pageText('pngFileName'));
      else showError(pageText('pictureTooLarge'));
    }, 'image/png');
  }

  function saveSvg() {
    download(new Blob([lesson.pictureSvg(shapeMarks)], { type: 'image/svg+xml' }), pageText('svgFileName'));
  }

  const SavePicture = byId('SavePicture');
  SavePicture.addEventListener('close', () => {
    if (SavePicture.returnValue !== 'save') return;
    const format = SavePicture.querySelector('input[name="format"]:checked').value;
    if (format === 'svg') saveSvg();
    else savePng();
  });

  // ---- Windows over the page ---------------------------------------------------------------

  // Opens the dialog modally; the focus goes back where it was when it closes.
  // The focus goes back where it was when the dialog closes, or where `returnTo` says then.
  function openDialog(dialog, first, returnTo = () => null) {
    if (dialog.open) return;
    const focused = document.activeElement;
    dialog.returnValue = '';
    dialog.showModal();
    if (first) first.focus();
    dialog.addEventListener(
      'close',
      () => {
        const to = returnTo() ?? focused;
        if (to && to.isConnected && !to.disabled && !to.hidden) to.focus();
      },
      { once: true },
    );
  }

  // A message that comes while the box is open goes below the one it shows.
  function showError(text) {
    const shown = byId('ErrorBoxText');
    shown.textContent = ErrorBox.open ? `${shown.textContent}\n${text}` : text;
    openDialog(ErrorBox, byId('ErrorBoxOk'));
  }

  // ---- The page's language ----------------------------------------------------------------

  const languageButtons = Array.from(document.querySelectorAll('#Languages > button'));

  // Every text in the language: the captions, the names screen readers read, the help text,
  // and the core's texts (its translator looks them up in the same English table). The
  // lesson's state stays as it is; its texts are shown again.
  function useLanguage(language) {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]'))
      setText(element, pageText(element.dataset.text));
    for (const element of document.querySelectorAll('[data-label]'))
      element.setAttribute('aria-label', pageText(element.dataset.label));
    for (const button of languageButtons)
      button.setAttribute('aria-pressed', String(button.dataset.language === language));
    byId('Memo1').value = HelpTexts[language];
    if (loading) showLoading(byId('LoadingProgress').value);
    if (!core) return;
    setText(byId('FromListRule'), pageText('fromListRule')
      .replace('%1', core.leastFileKey).replace('%2', core.greatestFileKey));
    // The limits of the dialogs' numbers are the core's: the fields' and their labels'.
    for (const element of document.querySelectorAll('[data-most]')) {
      const most = core[element.dataset.most];
      if (element.dataset.text) setText(element, pageText(element.dataset.text).replace('%1', most));
      else element.max = most;
    }
    core.useTranslations(language === 'en' ? EnglishTexts : null);
    nameOperations();
    lesson.retranslate();
    mirror();
  }

  // The language at the start: the one the user chose last time, else the core's choice for
  // the browser's languages (most wanted first); the program's own without a core.
  function startLanguage() {
    const chosen = stored(Setting.language);
    if (PageLanguages.includes(chosen)) return chosen;
    if (!core) return 'ru';
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return core.languageFor(Array.from(wanted, String));
  }

  for (const button of languageButtons) {
    button.addEventListener('click', () => {
      store(Setting.language, button.dataset.language);
      if (button.dataset.language !== pageLanguage()) useLanguage(button.dataset.language);
    });
  }

  // ---- The menu bar ------------------------------------------------------------------------

  const menuButtons = Array.from(document.querySelectorAll('#MainMenu1 > .menu > button'));
  const itemsOf = (button) =>
    Array.from(byId(button.getAttribute('aria-controls')).children).filter((item) =>
      item.getAttribute('role').startsWith('menuitem'),
    );
  let openMenu = null;

  function closeMenu(focusButton) {
    if (!openMenu) return;
    const button = openMenu;
    openMenu = null;
    button.setAttribute('aria-expanded', 'false');
    byId(button.getAttribute('aria-controls')).hidden = true;
    if (focusButton) button.focus();
  }

  function showMenu(button, focusItem) {
    if (openMenu !== button) closeMenu(false);
    openMenu = button;
    button.setAttribute('aria-expanded', 'true');
    byId(button.getAttribute('aria-controls')).hidden = false;
    for (const other of menuButtons) other.tabIndex = other === button ? 0 : -1;
    const items = itemsOf(button);
    if (focusItem === 'last') items[items.length - 1].focus();
    else if (focusItem) items[0].focus();
  }

  menuButtons.forEach((button, index) => {
    const neighbour = (step) => menuButtons[(index + step + menuButtons.length) % menuButtons.length];
    button.addEventListener('click', () => {
      if (openMenu === button) closeMenu(false);
      else showMenu(button, true);
    });
    button.addEventListener('mouseenter', () => {
      if (openMenu && openMenu !== button) showMenu(button, false);
    });
    button.addEventListener('keydown', (event) => {
      const moves = {
        ArrowRight: () => (openMenu ? showMenu(neighbour(1), true) : focusMenuButton(neighbour(1))),
        ArrowLeft: () => (openMenu ? showMenu(neighbour(-1), true) : focusMenuButton(neighbour(-1))),
        ArrowDown: () => showMenu(button, true),
        ArrowUp: () => showMenu(button, 'last'),
        Escape: () => closeMenu(true),
      };
      if (moves[event.key]) {
        event.preventDefault();
        moves[event.key]();
      }
    });
    // The items are looked up at each key: the script adds some once the core is there.
    byId(button.getAttribute('aria-controls')).addEventListener('keydown', (event) => {
      const items = itemsOf(button);
      const at = items.indexOf(event.target);
      if (at < 0) return;
      const moves = {
        ArrowDown: () => items[(at + 1) % items.length].focus(),
        ArrowUp: () => items[(at - 1 + items.length) % items.length].focus(),
        Home: () => items[0].focus(),
        End: () => items[items.length - 1].focus(),
        ArrowRight: () => showMenu(neighbour(1), true),
        ArrowLeft: () => showMenu(neighbour(-1), true),
        Escape: () => closeMenu(true),
        Tab: () => closeMenu(false),
      };
      if (moves[event.key]) {
        if (event.key !== 'Tab') event.preventDefault();
        moves[event.key]();
      }
    });
  });

  function focusMenuButton(button) {
    for (const other of menuButtons) other.tabIndex = other === button ? 0 : -1;
    button.focus();
  }

  document.addEventListener('pointerdown', (event) => {
    if (openMenu && !byId('MainMenu1').contains(event.target)) closeMenu(false);
  });

  const tools = LessonTools({
    core: () => core,
    lesson: () => lesson,
    handle,
    mirror,
    showError,
    openDialog,
    download,
    showPicture,
    showExplanations,
    useLanguage,
    shapeMarks: () => shapeMarks,
    showPractice: () => showPractice(),
  });
  const course = CourseSite({ core: () => core, lesson: () => lesson, openDialog, download });

  // Each item closes its menu, then does its work (which may open a window).
  const menuItems = {
    ...tools.menuItems,
    ...course.menuItems,
    N5: chooseFile,
    NSaveTree: saveTree,
    NSavePicture: () => openDialog(SavePicture, SavePicture.querySelector('input[name="format"]:checked')),
    N8: () => showExplanations(Explanations.hidden),
    N9: () => {
      shapeMarks = !shapeMarks;
      N9.setAttribute('aria-checked', String(shapeMarks));
      remember(Setting.shapeMarks, shapeMarks);
      drawVisible(true);
    },
    N20: () => showBounds(!lesson.boundsShown()),
    N23: () => practise(!lesson.practising()),
    NDeleteByPredecessor: () => deleteBy(false),
    NDeleteBySuccessor: () => deleteBy(true),
    N3: () => openDialog(byId('Form3'), byId('Form3Button1')),
    N4: () => openDialog(byId('Form2'), byId('Form2Button1')),
  };
  for (const [id, work] of Object.entries(menuItems)) {
    byId(id).addEventListener('click', () => {
      closeMenu(true);
      work();
    });
  }

  // ---- Settings kept between visits --------------------------------------------------------

  // Every key the page keeps in localStorage, each named here once.
  const Setting = {
    language: 'kronolis.language', // 'ru' or 'en', once the user chose one
    explanations: 'kronolis.explanations', // the explanations panel open: '1', else '0'
    shapeMarks: 'kronolis.shapeMarks', // «Метки не только цветом»: '1', else '0'
    subtreeBounds: 'kronolis.subtreeBounds', // «Границы поддеревьев»: '1', else '0'
    deleteBySuccessor: 'kronolis.deleteBySuccessor', // «Удалять с заменой на преемника»: '1', else '0'
  };

  function stored(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null; // storage refused: nothing is remembered
    }
  }

  function store(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch {
      // storage refused: the setting lasts for this visit
    }
  }

  const remembered = (key) => stored(key) === '1';
  const remember = (key, on) => store(key, on ? '1' : '0');

  // The lesson writes the intervals into its picture or takes them out; the mirror repaints.
  function showBounds(on) {
    lesson.showBounds(on);
    N20.setAttribute('aria-checked', String(on));
    remember(Setting.subtreeBounds, on);
    mirror();
  }

  // «Удалять с заменой на»: the lesson starts Delete afresh when it is chosen.
  function deleteBy(successor) {
    remember(Setting.deleteBySuccessor, successor);
    handle(() => lesson.deleteBy(successor));
  }

  // ---- The controls ------------------------------------------------------------------------

  // The key field's rule is the core's. A paste, a drop or an input method's text is taken
  // whole when the text it gives keeps the rule, and not at all otherwise: the field then keeps
  // its text.
  const keepsKeyRule = (text) => core.keepsKeyFieldRule(text.length, text[0] === '-');

  // The action choice has an item for each operation that has one, in its order.
  function makeActionChoice() {
    const items = core.operations().filter((operation) => operation.choiceItem >= 0);
    items.sort((a, b) => a.choiceItem - b.choiceItem);
    radios = items.map((operation) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'action';
      radio.value = String(operation.choiceItem);
      radio.disabled = true;
      label.append(radio, document.createElement('span'));
      RadioGroup1.append(label);
      return radio;
    });
  }

  // The menu «Действие» has an item for each operation, in the core's order and groups, each
  // with its shortcut, before the choice of replacement for Delete.
  function makeActionMenu() {
    const operations = core.operations();
    const separator = byId('N21Items').querySelector('[role="separator"]');
    operationItems = operations.map((operation, index) => {
      if (index > 0 && operations[index - 1].menuGroup !== operation.menuGroup) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        separator.before(line);
      }
      const item = document.createElement('button');
      item.type = 'button';
      item.id = `NOperation${index}`;
      item.setAttribute('role', 'menuitemradio');
      item.setAttribute('aria-checked', 'false');
      item.setAttribute('aria-keyshortcuts', operation.shortcut.replace('Ctrl', 'Control'));
      item.tabIndex = -1;
      // Read out by its name alone: the shortcut is in aria-keyshortcuts.
      const shortcut = document.createElement('span');
      shortcut.className = 'shortcut';
      shortcut.setAttribute('aria-hidden', 'true');
      shortcut.textContent = operation.shortcut;
      item.append(document.createElement('span'), shortcut);
      separator.before(item);
      item.addEventListener('click', () => {
        closeMenu(true);
        if (lesson.controls().actionChoiceEnabled) handle(() => lesson.chooseAction(index));
      });
      return item;
    });
  }

  // Ctrl+Alt and a key of the row of digits chooses an operation, as its menu item does.
  function wireShortcuts() {
    const keyCode = (shortcut) => {
      const key = shortcut.split('+').pop();
      return key === '-' ? 'Minus' : `Digit${key}`;
    };
    const items = new Map(
      core.operations().map((operation, index) => [keyCode(operation.shortcut), operationItems[index]]),
    );
    document.addEventListener('keydown', (event) => {
      if (!event.ctrlKey || !event.altKey || event.shiftKey || event.metaKey) return;
      const item = items.get(event.code);
      if (!item || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      item.click();
    });
  }

  // The operations' names in the page's language.
  function nameOperations() {
    const operations = core.operations();
    for (const radio of radios) {
      const operation = operations.find((o) => o.choiceItem === Number(radio.value));
      setText(radio.nextElementSibling, operation.caption);
    }
    operationItems.forEach((item, index) => setText(item.firstChild, operations[index].caption));
  }

  function wireControls() {
    Button1.addEventListener('click', () => handle(() => lesson.createEmptyTree()));
    Button2.addEventListener('click', chooseFile);
    Button3.addEventListener('click', () => handle(() => lesson.next()));
    Button4.addEventListener('click', () => handle(() => lesson.back()));
    Button5.addEventListener('click', () => handle(() => lesson.switchAutomatic()));
    const operations = core.operations();
    for (const radio of radios) {
      const operation = operations.findIndex((o) => o.choiceItem === Number(radio.value));
      radio.addEventListener('change', () => {
        if (radio.checked) handle(() => lesson.chooseAction(operation));
      });
    }
    Edit1.addEventListener('beforeinput', () => {
      keySelection = [Edit1.selectionStart, Edit1.selectionEnd];
    });
    Edit1.addEventListener('input', () => {
      const text = Edit1.value;
      if (!keepsKeyRule(text)) {
        Edit1.value = keyText;
        Edit1.setSelectionRange(keySelection[0], keySelection[1]);
        return;
      }
      handle(() => lesson.editKey(text));
    });
    CheckBox1.addEventListener('change', () => {
      zoom = 1;
      showPicture();
    });
    TrackBar1.addEventListener('input', () => handle(() => lesson.setPace(Number(TrackBar1.value))));
    // Arrow keys move the slider by 1 ms, as usual; page keys by 2, as the desktop's.
    TrackBar1.addEventListener('keydown', (event) => {
      const step = { PageUp: 2, PageDown: -2 }[event.key];
      if (!step) return;
      event.preventDefault();
      TrackBar1.value = Number(TrackBar1.value) + step; // the slider keeps to its range
      handle(() => lesson.setPace(Number(TrackBar1.value)));
    });
    // «Следующее задание»: «Далее», the keyboard then on the picture, where the task is answered.
    NextTask.addEventListener('click', () => {
      handle(() => lesson.next());
      ScrollBox1.focus();
    });
    byId('ExplanationsClose').addEventListener('click', () => {
      showExplanations(false);
      focusMenuButton(byId('N7'));
    });
    ScrollBox1.addEventListener('scroll', () => drawVisible(false), { passive: true });
    // With «Сжимать рисунок до размеров экрана» the picture follows the view's size.
    new ResizeObserver(() => (CheckBox1.checked ? showPicture() : drawVisible(false))).observe(ScrollBox1, { box: 'border-box' });
    wirePanAndZoom();
    window.addEventListener('resize', () => drawVisible(false));
    watchPixelRatio();
  }

  // The window moved to a screen of another pixel ratio, or the zoom changed: the canvas's
  // backing store follows.
  function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        drawVisible(false);
        watchPixelRatio();
      },
      { once: true },
    );
  }

  function start(module) {
    core = module;
    lesson = new core.Lesson();
    look = core.stepLook();
    document.documentElement.style.setProperty('--current-line', look.currentLine);
    // The pace slider's range and tick marks are the lesson's.
    TrackBar1.min = core.fastestPace;
    TrackBar1.max = core.slowestPace;
    for (let value = core.fastestPace; value <= core.slowestPace; value += core.paceTick)
      byId('TrackBar1Ticks').append(new Option('', String(value)));
    makeActionChoice();
    makeActionMenu();
    wireControls();
    wireShortcuts();
    wirePracticeShortcut();
    lesson.deleteBy(remembered(Setting.deleteBySuccessor));
    shapeMarks = remembered(Setting.shapeMarks);
    N9.setAttribute('aria-checked', String(shapeMarks));
    lesson.showBounds(remembered(Setting.subtreeBounds));
    N20.setAttribute('aria-checked', String(lesson.boundsShown()));
    // A lesson's link in the address (or saved in the page) opens the page at that lesson.
    useLanguage(startLanguage());
    // A course's package starts its series; any other page opens the lesson of its link.
    const opened = course.start() ? null : tools.startLesson();
    const linked = opened && !opened.error ? opened : null;
    if (linked?.language && linked.language !== pageLanguage()) useLanguage(linked.language);
    else mirror();
    document.body.classList.remove('starting');
    if (linked) tools.showView(linked);
    else if (remembered(Setting.explanations)) showExplanations(true);
    if (lesson.practising()) showPractice(); // a link's series asks its questions there
    if (opened?.error) showError(opened.error);
    // Settles once the first picture is on the screen.
    return new Promise((resolve) =>
      requestAnimationFrame(() => resolve({ firstPicture: performance.now() })),
    );
  }

  // For the browser tests and benchmarks: when the page is ready, the picture shown, and how
  // many tree files have been read (or have failed).
  window.kronolis = {
    loads: 0,
    ready: Promise.all([CoreStarted, TextsStarted]).then(
      ([module]) => start(module),
      // The error box says why, in the page's language once its texts are there.
      (error) =>
        TextsStarted.finally(() => {
          useLanguage(startLanguage());
          document.body.classList.remove('starting');
          showError(String(error));
          throw error;
        }),
    ),
    picture: () => picture && { ...picture, nodes: Array.from(picture.nodes) },
  };
})();
