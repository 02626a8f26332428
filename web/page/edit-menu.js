// The menu «Правка»: «Отменить» and «Повторить» take back the last changes of the tree and
// bring them again, as the lesson keeps them; each enabled while there is one to take.
function EditMenu(binding, menuBar) {
  'use strict';

  const { lesson, handle } = binding;
  const N18 = byId('N18');
  const N19 = byId('N19');
  const undo = () => !isDisabled(N18) && handle(() => lesson.undo());
  const redo = () => !isDisabled(N19) && handle(() => lesson.redo());

  menuBar.onItems({ N18: undo, N19: redo });
  binding.onMirror((c) => {
    setDisabled(N18, !c.undoEnabled);
    setDisabled(N19, !c.redoEnabled);
  });

  return { undo, redo };
}
