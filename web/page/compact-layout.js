// The page on a phone puts the picture first: the controls that make the tree and choose the
// action fold into one row («Дерево и действие», with the action and key chosen), which opens
// them on demand; they fold again as a run starts, and the page opens folded at a lesson.
// The picture then takes the screen from under that row down to the caption pinned above the
// step buttons' bar; the sizes page.css needs for that are measured here (--picture-top, the
// picture's top in the page, and --dock, the height of what is pinned to the foot of the
// screen). «Вид → Пояснения» brings the panel into sight, below the picture.
function CompactLayout(binding, explanations) {
  'use strict';

  const { core, lesson } = binding;
  const phone = matchMedia('(max-width: 640px)');
  const Fold = byId('Fold');
  const controls = Fold.parentElement;
  const ScrollBox1 = byId('ScrollBox1');
  const root = document.documentElement.style;
  let prepared = false;
  let captions = { language: '', names: [] };

  function fold(on) {
    controls.classList.toggle('folded', on);
    setAttribute(Fold, 'aria-expanded', String(!on));
  }
  Fold.addEventListener('click', () => fold(Fold.getAttribute('aria-expanded') === 'true'));

  // The action chosen and its key, in the folded row.
  function summary(c) {
    if (captions.language !== pageLanguage()) captions = { language: pageLanguage(), names: core.operations().map((o) => o.caption) };
    const action = c.chosen >= 0 ? captions.names[c.chosen] : '';
    setText(byId('FoldSummary'), [action, c.keyFieldEnabled ? c.keyText : ''].filter(Boolean).join(' '));
  }

  binding.onMirror((c) => {
    summary(c);
    // A run starts: the picture comes up to the top.
    if (c.handoutEnabled && !prepared && phone.matches) fold(true);
    prepared = c.handoutEnabled;
  });

  function measure() {
    const top = `${Math.round(ScrollBox1.getBoundingClientRect().top + scrollY)}px`;
    const dock = [byId('StepCaption'), document.querySelector('.steps')]
      .filter((element) => getComputedStyle(element).position === 'fixed')
      .reduce((sum, element) => sum + element.offsetHeight, 0);
    if (root.getPropertyValue('--picture-top') !== top) root.setProperty('--picture-top', top);
    if (root.getPropertyValue('--dock') !== `${dock}px`) root.setProperty('--dock', `${dock}px`);
  }
  const watch = new ResizeObserver(measure);
  for (const element of [document.querySelector('#Window > header'), controls, byId('StepCaption'), document.querySelector('.steps')])
    watch.observe(element);

  explanations.onToggle((on, byUser) => {
    if (on && byUser && phone.matches) byId('Explanations').scrollIntoView({ block: 'start' });
  });

  return {
    // A lesson opened with the page: on a phone, the picture first.
    opened: () => phone.matches && fold(true),
    shows: () => !controls.classList.contains('folded'),
  };
}
