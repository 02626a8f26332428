// Start-up: the page as it came is kept (to be saved with a lesson or a course's series), its
// settings, windows, language and menu bar are set up, and once the core has started the parts
// are made and joined, and the page opens at its lesson: a course's series, a lesson's link,
// or a new tree with the settings of the last visit.
(function () {
  'use strict';

  const opening = { fragment: location.hash.slice(1), page: '<!DOCTYPE html>\n' + document.documentElement.outerHTML };
  const settings = PageSettings();
  const dialogs = Dialogs();
  const language = PageLanguage(settings);
  const menuBar = MenuBar();
  menuBar.onItems({
    N3: () => dialogs.open(byId('Form3'), byId('Form3Button1')),
    N4: () => dialogs.open(byId('Form2'), byId('Form2Button1')),
  });
  let view = null;
  let files = null;
  let handout = null;

  function start(core) {
    const binding = LessonBinding(core, dialogs);
    const { lesson } = binding;
    const keyMap = KeyMap(dialogs);
    const painter = PicturePainter(core, binding.look);
    const actions = ActionChoice(binding, menuBar, keyMap, settings);
    StepControls(binding);
    view = PictureView(binding, painter, settings, PictureMotion(binding));
    TreeText(binding, view);
    const explanations = ExplanationsPanel(binding, settings, menuBar);
    explanations.onToggle(() => view.moved()); // the view may have moved
    StepCaption(binding, explanations);
    const compact = CompactLayout(binding, explanations);
    const practice = PracticeInput(binding, view, explanations, menuBar, dialogs);
    PictureGestures(view, practice);
    Presentation(binding, view, menuBar, dialogs);
    ViewMenu(binding, view, painter, menuBar, settings);
    const edit = EditMenu(binding, menuBar);
    files = TreeFiles(binding, menuBar, dialogs);
    const saving = Saving(binding, view, painter, menuBar, dialogs);
    const trees = NewTrees(binding, menuBar, dialogs);
    const link = LessonLink(binding, opening, view, explanations, language, saving, menuBar, dialogs);
    handout = PrintedHandout(binding, menuBar, dialogs);
    const course = CourseSite(binding, opening.page, saving, menuBar, dialogs);

    // Each menu item's shortcut (Ctrl+T where the browser leaves it to the page) does what the
    // item does; «Правка»'s are a text field's own in a text field. Each operation's is the
    // action choice's.
    for (const { item, shortcut } of menuBar.shortcuts())
      keyMap.add(shortcut, () => item.click(), { textFieldsKeep: edit.items.includes(item) });

    // The texts of the core and those the parts make, in the page's language; the core's
    // translator first, since the operations' names are its.
    language.onChange((chosen) => {
      files.retext();
      trees.retext();
      dialogs.showLimits(core);
      core.useTranslations(chosen === 'en' ? EnglishTexts : null);
      actions.name();
      lesson.retranslate();
      binding.mirror();
    });

    language.use(language.atStart(core));
    // A course's package starts its series; any other page opens the lesson of its link.
    const series = course.start();
    const opened = series ? null : link.startLesson();
    const linked = opened && !opened.error ? opened : null;
    if (linked?.language && linked.language !== language.current()) language.use(linked.language);
    else binding.mirror();
    document.body.classList.remove('starting');
    if (series || linked) compact.opened();
    if (linked) link.showView(linked);
    else if (settings.get('explanations')) explanations.show(true);
    if (lesson.practising()) practice.showQuestions(); // a link's series asks its questions there
    if (opened?.error) dialogs.showError(opened.error);
    // Settles once the first picture is on the screen.
    return new Promise((resolve) => requestAnimationFrame(() => resolve({ firstPicture: performance.now() })));
  }

  // For the browser tests and benchmarks: when the page is ready, the picture shown, how many
  // tree files have been read (or have failed), and the handout as it would print, without the
  // browser's print window.
  window.kronolis = {
    get handout() {
      return handout;
    },
    get loads() {
      return files ? files.loads() : 0;
    },
    ready: Promise.all([CoreStarted, TextsStarted]).then(
      ([module]) => start(module),
      // The error box says why, in the page's language once its texts are there.
      (error) =>
        TextsStarted.finally(() => {
          language.use(language.atStart(null));
          document.body.classList.remove('starting');
          dialogs.showError(String(error));
          throw error;
        }),
    ),
    // Whether the picture is on its way from one step to the next.
    moving: () => Boolean(view?.motion.moving()),
    picture: () => {
      const picture = view?.picture();
      return picture && { ...picture, nodes: Array.from(picture.nodes), frame: { ...view.frame() } };
    },
  };
})();
