// The picture as a screen reader reads it: the picture's view is a tree (role=tree) with an
// item for each node and each empty place offered in practice, in pre-order, with its level,
// its place among its siblings and its words in the page's language («30, левый потомок 50,
// посещён»), all the core's (TreeText); the view's description is the core's too (the step's
// node and the focus ring's place). Each item lies over its circle, so that a finger exploring
// a touch screen finds it. The item the view is about is the tree's active descendant: in
// practice the place in the focus ring, else the node the step looks at. Screen readers read
// the active descendant out as it changes while the picture has the focus, with its level and
// place, and no sooner than the ring moves (a live region would queue it behind other news and
// speak it even with the focus elsewhere). An item a screen reader activates (a click on it)
// answers with its place, so every empty place is in reach without the arrows.
function TreeText(binding, view) {
  'use strict';

  const { lesson, handle } = binding;
  const ScrollBox1 = view.element;
  const list = byId('TreeItems');
  const description = byId('PictureDescription');
  let items = []; // the core's items shown
  let drawsShown = -1;
  let languageShown = '';

  // Each item over its place's circle in the picture as it is shown now.
  function place() {
    const frame = view.frame();
    const s = view.scales();
    const size = 2 * binding.core.nodeRadius;
    items.forEach((item, i) => {
      const style = list.children[i].style;
      const left = `${Math.round((item.x - frame.x - size / 2) * s.x)}px`;
      const top = `${Math.round((item.y - frame.y - size / 2) * s.y)}px`;
      const width = `${Math.max(1, Math.round(size * s.x))}px`;
      const height = `${Math.max(1, Math.round(size * s.y))}px`;
      if (style.left !== left) style.left = left;
      if (style.top !== top) style.top = top;
      if (style.width !== width) style.width = width;
      if (style.height !== height) style.height = height;
    });
  }

  function show(c) {
    if (c.draws === drawsShown && pageLanguage() === languageShown) return;
    drawsShown = c.draws;
    languageShown = pageLanguage();
    items = lesson.treeItems();
    while (list.children.length > items.length) list.lastChild.remove();
    while (list.children.length < items.length) {
      const element = document.createElement('div');
      element.id = `TreeItem${list.children.length + 1}`;
      element.setAttribute('role', 'treeitem');
      element.className = 'for-readers'; // sized over its circle by place()
      list.append(element);
    }
    const picture = view.picture();
    const stepKey = picture && picture.focus >= 0 ? picture.nodes[picture.focus * 6] : null;
    let active = items.findIndex((item) => item.focused);
    if (active < 0 && !lesson.practising()) active = items.findIndex((item) => item.node !== null && item.node === stepKey);
    items.forEach((item, i) => {
      const element = list.children[i];
      setText(element, item.text);
      setAttribute(element, 'aria-level', String(item.level));
      setAttribute(element, 'aria-posinset', String(item.position));
      setAttribute(element, 'aria-setsize', String(item.siblings));
    });
    // A picture of no tree is a group with nothing in it, not an empty tree.
    setAttribute(ScrollBox1, 'role', items.length ? 'tree' : 'group');
    if (active >= 0) setAttribute(ScrollBox1, 'aria-activedescendant', list.children[active].id);
    else ScrollBox1.removeAttribute('aria-activedescendant');
    setText(description, lesson.description());
    place();
  }

  list.addEventListener('click', (event) => {
    const element = event.target.closest('[role="treeitem"]');
    const item = items[Array.prototype.indexOf.call(list.children, element)];
    if (!item || !lesson.asks()) return;
    handle(() => lesson.answerWith(item.node, item.parent, item.left));
  });

  binding.onMirror(show);
  view.onResize(place);
}
