// The window's controls for stepping: «Создать», «Назад», «Авто» and «Далее», the key field,
// the pace slider with its caption, the result and the walk line; automatic stepping on a
// timer at the lesson's pace.
function StepControls(binding) {
  'use strict';

  const { core, lesson, handle } = binding;
  const Edit1 = byId('Edit1');
  const Edit2 = byId('Edit2');
  const Button3 = byId('Button3');
  const Button4 = byId('Button4');
  const Button5 = byId('Button5');
  const TrackBar1 = byId('TrackBar1');
  let keyText = ''; // the key field's text as the lesson has it
  let keySelection = [0, 0];
  let timer = null;
  let timerPace = 0;

  byId('Button1').addEventListener('click', () => handle(() => lesson.createEmptyTree()));
  Button3.addEventListener('click', () => handle(() => lesson.next()));
  Button4.addEventListener('click', () => handle(() => lesson.back()));
  Button5.addEventListener('click', () => handle(() => lesson.switchAutomatic()));

  // The key field's rule is the core's. A paste, a drop or an input method's text is taken
  // whole when the text it gives keeps the rule, and not at all otherwise: the field then keeps
  // its text.
  const keepsKeyRule = (text) => core.keepsKeyFieldRule(text.length, text[0] === '-');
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

  // The pace slider's range and tick marks are the lesson's. Arrow keys move it by 1 ms, as
  // usual; page keys by 2, as the desktop's.
  TrackBar1.min = core.fastestPace;
  TrackBar1.max = core.slowestPace;
  for (let value = core.fastestPace; value <= core.slowestPace; value += core.paceTick)
    byId('TrackBar1Ticks').append(new Option('', String(value)));
  TrackBar1.addEventListener('input', () => handle(() => lesson.setPace(Number(TrackBar1.value))));
  TrackBar1.addEventListener('keydown', (event) => {
    const step = { PageUp: 2, PageDown: -2 }[event.key];
    if (!step) return;
    event.preventDefault();
    TrackBar1.value = Number(TrackBar1.value) + step; // the slider keeps to its range
    handle(() => lesson.setPace(Number(TrackBar1.value)));
  });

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

  // Setting the field's text from here is not the user's edit: no input event follows.
  binding.onMirror((c) => {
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
    setText(byId('Label1'), c.autoMode ? pageText('pace') : '');
    setText(byId('Label2'), c.resultCaption);
    setText(byId('Label3'), c.walkCaption);
    if (Number(TrackBar1.value) !== c.pace) TrackBar1.value = c.pace;
    runTimer(c.autoMode, c.pace);
  });

}
