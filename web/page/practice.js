// Practice: «Режим → Тренировка» and a series of tasks («Режим → Задания…»), whose questions
// the explanations ask and which are answered on the picture: a tap on a node or an empty
// place, or with the keyboard's focus on the picture the arrows moving the focus ring, Enter
// answering with its place, and a key typed taking the ring to its node (the core reads what
// is typed).
function PracticeInput(binding, view, explanations, menuBar, dialogs) {
  'use strict';

  const { core, lesson, handle } = binding;
  const N23 = byId('N23');

  // The questions are asked in the explanations.
  function showQuestions() {
    if (!explanations.shown()) explanations.show(true);
  }

  // The picture keeps the keyboard while practice is on.
  function practise(on) {
    handle(() => lesson.practise(on));
    if (on) {
      showQuestions();
      view.element.focus();
    }
  }

  // The tap as the picture is shown, whatever its zoom, shrink and scroll; the core gives a
  // mouse less slack around a circle than a finger or a pen.
  function tap(event) {
    if (!lesson.practising()) return;
    const at = view.pressAt(event);
    const mouse = event.pointerType === 'mouse';
    handle(() => lesson.answerAt(at.x, at.y, at.width, at.height, mouse));
  }

  // A key on the picture: true when practice took it. The arrows are the focus ring's while a
  // question waits (the core knows them).
  function key(event) {
    if (!lesson.practising()) return false;
    if (lesson.asks() && lesson.moveFocusByKey(event.key)) {
      event.preventDefault();
      handle(() => {}); // the ring shown where the key moved it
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

  // «Следующее задание»: «Далее», the keyboard then on the picture, where the task is answered.
  byId('NextTask').addEventListener('click', () => {
    handle(() => lesson.next());
    view.element.focus();
  });

  // «Режим → Задания…»: the series of the seed, a fresh one drawn each time the window opens,
  // so that a class given a seed types it in. A series started is answered on the picture.
  const Series = byId('Series');
  const SeriesSeed = byId('SeriesSeed');
  function openSeries() {
    SeriesSeed.value = freshSeed(core);
    dialogs.open(Series, SeriesSeed, () => (Series.returnValue === 'start' ? view.element : null));
  }
  byId('FreshSeriesSeed').addEventListener('click', () => {
    SeriesSeed.value = freshSeed(core);
  });
  Series.addEventListener('close', () => {
    if (Series.returnValue !== 'start') return;
    handle(() => lesson.startSeries(Number(SeriesSeed.value)));
    showQuestions();
  });

  menuBar.onItems({ N23: () => practise(!lesson.practising()), N24: openSeries });
  binding.onMirror(() => setChecked(N23, lesson.practising()));

  return { tap, key, showQuestions };
}
