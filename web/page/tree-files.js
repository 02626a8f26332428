// Tree files: «Загрузить» and a file dropped anywhere on the page. A file is read in parts and
// handed to the core; the lesson changes only when the whole file is read, or reading it has
// failed. While it reads, the page shows the file's name and how much is read, and «Создать»
// and «Загрузить», which would replace the tree before the file does, are disabled. One file
// loads at a time, and a tree the user changes meanwhile stays: the file is not loaded.
function TreeFiles(binding, menuBar, dialogs) {
  'use strict';

  const { lesson, handle } = binding;
  const FilePart = 1 << 20;
  const OpenDialog1 = byId('OpenDialog1');
  const Edit1 = byId('Edit1');
  let fileReading = 0; // counts the loads begun and abandoned: a load goes on while it is the last
  let loading = null; // the load going on: the file's name, the tree's text when it began
  let loads = 0; // the loads ended, read or failed, for the browser tests

  async function load(file) {
    if (loading) {
      dialogs.showError(pageText('stillLoading').replace('%1', loading.name));
      return;
    }
    const reading = ++fileReading;
    loading = { name: file.name, tree: lesson.treeText() };
    showLoading(0);
    lesson.beginTreeFile();
    try {
      for (let at = 0; ; ) {
        const bytes = new Uint8Array(await file.slice(at, at + FilePart).arrayBuffer());
        if (reading !== fileReading) return;
        at += bytes.length;
        const more = bytes.length > 0 && at < file.size;
        showLoading(at / file.size);
        if (!lesson.readTreeFilePart(bytes, more) || !more) break;
      }
    } catch (error) {
      if (reading === fileReading) endLoad(() => lesson.failTreeFile(String(error && error.name)));
      return;
    }
    if (reading !== fileReading) return;
    if (treeChanged()) abandon();
    else endLoad(() => lesson.endTreeFile());
  }

  const treeChanged = () => lesson.treeText() !== loading.tree;

  function endLoad(action) {
    loading = null;
    showLoading();
    loads++;
    handle(action);
  }

  // The tree stays as the user made it, and the user is told.
  function abandon() {
    const { name } = loading;
    fileReading++;
    endLoad(() => pageText('loadAbandoned').replace('%1', name));
  }

  // The busy sign, with the part of the file read; without a load, the page as usual.
  function showLoading(part = 0) {
    const on = loading !== null;
    const sign = byId('Loading');
    if (sign.hidden === on) sign.hidden = !on;
    const focused = document.activeElement;
    byId('Button1').disabled = on;
    byId('Button2').disabled = on;
    setDisabled(byId('N5'), on);
    keepFocusOn(focused);
    setText(byId('LoadingText'), on ? pageText('loadingFile').replace('%1', loading.name) : '');
    byId('LoadingProgress').value = part;
  }

  function choose() {
    if (!loading) OpenDialog1.click();
  }

  OpenDialog1.addEventListener('change', () => {
    const file = OpenDialog1.files[0];
    OpenDialog1.value = '';
    if (file) load(file);
  });
  byId('Button2').addEventListener('click', choose);
  menuBar.onItems({ N5: choose });
  binding.onHandled(() => {
    if (loading && treeChanged()) abandon();
  });

  // A file dropped anywhere on the page loads as a chosen one. Nothing else dropped outside
  // the key field does anything: no link or file opens in the page's place.
  const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    if (carriesFiles(event) && ++dragDepth === 1) document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (carriesFiles(event) && --dragDepth <= 0) {
      dragDepth = 0;
      document.body.classList.remove('dropping');
    }
  });
  document.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    } else if (event.target !== Edit1) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'none';
    }
  });
  document.addEventListener('drop', (event) => {
    dragDepth = 0;
    document.body.classList.remove('dropping');
    if (carriesFiles(event)) {
      event.preventDefault();
      const files = event.dataTransfer.files;
      if (files.length === 0) return;
      const busy = loading !== null;
      load(files[0]);
      if (!busy && files.length > 1) dialogs.showError(pageText('filesIgnored').replace('%1', files[0].name));
    } else if (event.target !== Edit1) {
      event.preventDefault();
    }
  });

  // The busy sign's text in the page's language.
  function retext() {
    if (loading) showLoading(byId('LoadingProgress').value);
  }

  return { loads: () => loads, retext };
}
