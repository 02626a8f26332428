// Inside a course site: a page saved by «Сохранить задания для курса…» holds a series of tasks
// (<script id="CourseSeries">), starts it at once and reports it to the course site's SCORM 1.2
// API, found in a window around the page; the site keeps the score in its gradebook. Nothing
// goes anywhere else, and a page without a series, or with no course site around it, calls
// nothing.

// `pageSource` is the page as it came, to go into a package.
function CourseSite(binding, pageSource, saving, menuBar, dialogs) {
  'use strict';

  const { core, lesson } = binding;

  const series = JSON.parse(document.getElementById('CourseSeries').textContent || 'null');
  let api = null;
  let reported = 0; // the tasks whose interaction the site has
  let ended = false; // the series' result is reported
  let started = 0;

  // The standard search: this window and those it is framed in, then the window that opened
  // it and those around that one. A window of another origin cannot be looked into.
  function apiAround(start) {
    for (let win = start, hops = 0; win && hops < 500; win = win.parent, hops++) {
      try {
        if (win.API) return win.API;
      } catch {
        return null;
      }
      if (win.parent === win) break;
    }
    return null;
  }

  const call = (name, ...args) => String(api[name](...args));
  const set = (element, value) => call('LMSSetValue', element, String(value));

  // SCORM 1.2's CMITimespan: HHHH:MM:SS.SS.
  function timespan(ms) {
    const centis = Math.round(ms / 10);
    const two = (n) => String(n).padStart(2, '0');
    const seconds = Math.floor(centis / 100) % 60;
    const minutes = Math.floor(centis / 6000) % 60;
    const hours = Math.min(9999, Math.floor(centis / 360000));
    return `${String(hours).padStart(4, '0')}:${two(minutes)}:${two(seconds)}.${two(centis % 100)}`;
  }

  // Starts the page's series, going on where the student left it; false for a page without one.
  function start() {
    if (!series) return false;
    api = apiAround(window) ?? (window.opener ? apiAround(window.opener) : null);
    if (api && call('LMSInitialize', '') !== 'true') api = null;
    const suspended = api ? call('LMSGetValue', 'cmi.suspend_data') : '';
    reported = lesson.startCourse(series.seed, series.tasks, suspended);
    started = Date.now();
    if (!api) return true;
    const status = call('LMSGetValue', 'cmi.core.lesson_status');
    if (status !== 'passed' && status !== 'failed') set('cmi.core.lesson_status', 'incomplete');
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    call('LMSCommit', '');
    window.addEventListener('pagehide', leave);
    window.addEventListener('beforeunload', leave);
    return true;
  }

  // After each change of the lesson: each task done becomes an interaction, and the end of
  // the series the status and score.
  binding.onMirror(() => {
    if (!api || ended) return;
    const progress = lesson.courseProgress();
    if (!progress || reported >= progress.done.length) return;
    for (; reported < progress.done.length; reported++) {
      const task = progress.done[reported];
      const n = Number(call('LMSGetValue', 'cmi.interactions._count')) || 0;
      const item = `cmi.interactions.${n}.`;
      set(item + 'id', task.id);
      set(item + 'type', 'performance');
      set(item + 'student_response', task.answers.slice(0, 255));
      set(item + 'result', task.right === task.answered ? 'correct' : 'wrong');
      set(item + 'weighting', task.answered);
    }
    set('cmi.suspend_data', progress.suspendData);
    set('cmi.core.score.raw', progress.percent);
    if (progress.finished) {
      ended = true;
      set('cmi.core.lesson_status', progress.percent >= series.passMark ? 'passed' : 'failed');
      set('cmi.core.exit', '');
    }
    call('LMSCommit', '');
  });

  // The page is left: the time spent, and the site told whether the student comes back.
  function leave() {
    if (!api) return;
    if (!ended) set('cmi.core.exit', 'suspend');
    set('cmi.core.session_time', timespan(Date.now() - started));
    call('LMSCommit', '');
    call('LMSFinish', '');
    api = null;
  }

  // «Файл → Сохранить задания для курса…»: the series and pass mark chosen, the package
  // downloaded, named by its seed.
  const Dialog = document.getElementById('CourseDialog');
  const field = (id) => document.getElementById(id);
  function openPackaging() {
    field('CourseSeed').value = freshSeed(core);
    dialogs.open(Dialog, field('CourseSeed'));
  }
  Dialog.addEventListener('close', () => {
    if (Dialog.returnValue !== 'save') return;
    const [seed, tasks, passMark] = ['CourseSeed', 'CourseTasks', 'CoursePassMark'].map((id) => Number(field(id).value));
    const title = pageText('courseItemTitle').replace('%1', seed).replace('%2', tasks);
    const zip = core.coursePackage(pageSource, seed, tasks, passMark, title);
    if (zip) saving.download(new Blob([zip], { type: 'application/zip' }), pageText('courseFileName').replace('%1', seed));
  });

  menuBar.onItems({ N25: openPackaging });

  return { start };
}
