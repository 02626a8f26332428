// The explanations: the panel «Пояснения» (the step, the pseudocode with the line carried out
// marked, the sentence, the interval, the queue, the result; in practice the task, the question,
// the verdict and the score), opened and closed by «Вид → Пояснения» and kept so between
// visits; and the live region that screen readers read out.
function ExplanationsPanel(binding, settings, menuBar) {
  'use strict';

  const { core, lesson, look } = binding;
  const Explanations = byId('Explanations');
  const N8 = byId('N8');
  const NextTask = byId('NextTask');
  const toggled = []; // what follows the panel opening or closing: (on, by the user's choice)
  const explained = []; // what else shows the explanation of each state
  let lastSpoken = null; // what the live region said last, but for a task's start
  let verdictsSpoken = 0; // the lesson's count of verdicts when the live region said the last
  let taskSpoken = ''; // the task whose start the live region said last

  document.documentElement.style.setProperty('--current-line', look.currentLine);

  // Sentences read out one after another: a full stop between them unless one ends a sentence.
  const joined = (texts) =>
    texts.filter(Boolean).reduce((all, text) => (all ? `${all}${/[.!?…]$/.test(all) ? '' : '.'} ${text}` : text), '');

  // A new element in the live region: screen readers read what is added, even the same words.
  function say(text) {
    const said = document.createElement('span');
    said.textContent = text;
    byId('StepSentence').replaceChildren(said);
  }

  // The list's items are the texts, one each.
  function showList(list, texts, show = (item, text) => setText(item, text)) {
    while (list.children.length > texts.length) list.lastChild.remove();
    while (list.children.length < texts.length) list.append(document.createElement('li'));
    texts.forEach((text, i) => show(list.children[i], text, i));
  }

  // The step's sentence goes to the live region, and with the last step the run's result, as
  // the panel shows it; in practice each verdict with the step it shows («Верно! Шаг 3 из 4»),
  // the question asked, and a task of a series as it starts. A new verdict is said even when
  // its words are the last one's. The panel, when open, shows the whole explanation.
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
    for (const show of explained) show(e);
    if (Explanations.hidden) return;
    setText(
      byId('ExplanationsTitle'),
      e.operation ? pageText('explanationsOf').replace('%1', e.operation) : pageText('explanationsWindow'),
    );
    setText(byId('Progress'), e.progress);
    setText(byId('Comparisons'), e.comparisons);
    showList(byId('Code'), e.pseudocode, (line, text, i) => {
      const current = i === e.line;
      const shown = core.codeLineShown(text, current);
      setText(line, shown);
      // A line too long for the panel goes on under its own text, not under the margin.
      const hang = `${shown.search(/[^ ▶]/)}ch`;
      if (line.style.getPropertyValue('--hang') !== hang) line.style.setProperty('--hang', hang);
      if (current) line.setAttribute('aria-current', 'step');
      else line.removeAttribute('aria-current');
    });
    for (const [id, text] of [['Sentence', e.sentence], ['Interval', e.interval], ['Queue', e.queue],
      ['Result', e.result], ['Hint', e.hint], ['Task', e.task], ['Question', e.question]])
      setText(byId(id), text);
    const keys = byId('PracticeKeys');
    if (keys.hidden === Boolean(e.question)) keys.hidden = !e.question;
    const verdict = byId('Verdict');
    setText(verdict, e.verdict);
    const ink = e.verdict ? (e.verdictRight ? look.rightInk : look.wrongInk) : '';
    if (verdict.style.getPropertyValue('--verdict-ink') !== ink) verdict.style.setProperty('--verdict-ink', ink);
    setText(NextTask, e.nextTask);
    if (NextTask.hidden === Boolean(e.nextTask)) NextTask.hidden = !e.nextTask;
    setText(byId('Score'), e.score);
    showList(byId('TaskScores'), e.taskScores);
  }

  function show(on, byUser = false) {
    Explanations.hidden = !on;
    N8.setAttribute('aria-checked', String(on));
    settings.set('explanations', on);
    if (on) explain();
    for (const then of toggled) then(on, byUser);
  }

  const shown = () => !Explanations.hidden;

  menuBar.onItem(N8, () => show(!shown(), true));
  byId('ExplanationsClose').addEventListener('click', () => {
    show(false);
    menuBar.focusButton(byId('N7'));
  });
  binding.onMirror(explain);

  return { show, shown, onToggle: (then) => toggled.push(then), onExplained: (show) => explained.push(show) };
}
