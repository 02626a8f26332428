// The menu «Правка»: «Отменить» and «Повторить» take back the last changes of the tree and
// bring them again, as the lesson keeps them; each enabled while there is one to take.
function EditMenu(binding, menuBar) {
  'use strict';

  const { lesson, handle } = binding;
  const N18 = byId('N18');
  const N19 = byId('N19');
  menuBar.onItems({
    N18: () => !isDisabled(N18) && handle(() => lesson.undo()),
    N19: () => !isDisabled(N19) && handle(() => lesson.redo()),
  });
  binding.onMirror((c) => {
    setDisabled(N18, !c.undoEnabled);
    setDisabled(N19, !c.redoEnabled);
  });

  return { items: [N18, N19] };
}
