// The menu «Вид»'s picture options, each kept between visits: «Метки не только цветом» (rings
// by the node's kind, the painter's), «Границы поддеревьев» (the intervals, which the lesson
// writes into its picture) and «Плавные переходы» (the picture's motion, view.motion).
function ViewMenu(binding, view, painter, menuBar, settings) {
  'use strict';

  const { lesson } = binding;
  const N9 = byId('N9');
  const N20 = byId('N20');
  const NSmoothTransitions = byId('NSmoothTransitions');

  function markShapes(on) {
    painter.markShapes(on);
    setChecked(N9, on);
  }

  function showBounds(on) {
    lesson.showBounds(on);
    setChecked(N20, lesson.boundsShown());
  }

  menuBar.onItems({
    N9: () => {
      const on = !painter.shapeMarks();
      markShapes(on);
      settings.set('shapeMarks', on);
      view.redraw();
    },
    N20: () => {
      const on = !lesson.boundsShown();
      showBounds(on);
      settings.set('subtreeBounds', on);
      binding.mirror();
    },
    NSmoothTransitions: () => {
      view.motion.setOn(!view.motion.isOn());
      settings.set('smoothTransitions', view.motion.isOn());
    },
  });
  view.motion.onSwitch((on) => setChecked(NSmoothTransitions, on));
  view.motion.setOn(settings.get('smoothTransitions'));

  markShapes(settings.get('shapeMarks'));
  showBounds(settings.get('subtreeBounds'));
}
