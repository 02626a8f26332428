// The choice of the operation: a radio button for each operation that has one, in the core's
// order of items, and an item for each in the menu «Действие», in the core's order and groups,
// each with its shortcut (a row of the key map); then the menu's choice of replacement for
// Delete, kept between visits. Both show the lesson's choice.
function ActionChoice(binding, menuBar, keyMap, settings) {
  'use strict';

  const { core, lesson, handle } = binding;
  const operations = core.operations();
  const chooses = () => lesson.controls().actionChoiceEnabled;

  const radios = operations
    .filter((operation) => operation.choiceItem >= 0)
    .sort((a, b) => a.choiceItem - b.choiceItem)
    .map((operation) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'action';
      radio.value = String(operation.choiceItem);
      radio.disabled = true;
      label.append(radio, document.createElement('span'));
      byId('RadioGroup1').append(label);
      const number = operations.indexOf(operation);
      radio.addEventListener('change', () => {
        if (radio.checked) handle(() => lesson.chooseAction(number));
      });
      return radio;
    });

  const place = menuBar.operationsPlace();
  const items = operations.map((operation, number) => {
    if (number > 0 && operations[number - 1].menuGroup !== operation.menuGroup) menuBar.makeSeparator(place);
    const item = menuBar.makeItem(place, { id: `NOperation${number}`, role: 'menuitemradio', shortcut: operation.shortcut });
    menuBar.onItem(item, () => {
      if (chooses()) handle(() => lesson.chooseAction(number));
    });
    if (operation.shortcut) keyMap.add(operation.shortcut, () => item.click());
    return item;
  });

  // «Удалять с заменой на»: the lesson starts Delete afresh when it is chosen.
  const NDeleteByPredecessor = byId('NDeleteByPredecessor');
  const NDeleteBySuccessor = byId('NDeleteBySuccessor');
  function deleteBy(successor) {
    settings.set('deleteBySuccessor', successor);
    handle(() => lesson.deleteBy(successor));
  }
  menuBar.onItem(NDeleteByPredecessor, () => deleteBy(false));
  menuBar.onItem(NDeleteBySuccessor, () => deleteBy(true));
  lesson.deleteBy(settings.get('deleteBySuccessor'));

  // The operations' names in the page's language.
  function name() {
    const named = core.operations();
    for (const radio of radios) {
      const operation = named.find((o) => o.choiceItem === Number(radio.value));
      setText(radio.nextElementSibling, operation.caption);
    }
    items.forEach((item, number) => setText(item.firstChild, named[number].caption));
  }

  binding.onMirror((c) => {
    for (const radio of radios) if (radio.disabled === c.actionChoiceEnabled) radio.disabled = !c.actionChoiceEnabled;
    if (c.chosenItem < 0) {
      for (const radio of radios) if (radio.checked) radio.checked = false;
    } else if (!radios[c.chosenItem].checked) {
      radios[c.chosenItem].checked = true;
    }
    setText(byId('RadioGroup1Caption'), c.actionCaption);
    items.forEach((item, number) => {
      setDisabled(item, !c.actionChoiceEnabled);
      setChecked(item, number === c.chosen);
    });
    const bySuccessor = lesson.deletesBySuccessor();
    setChecked(NDeleteByPredecessor, !bySuccessor);
    setChecked(NDeleteBySuccessor, bySuccessor);
  });

  return { name };
}
