// Saving: «Сохранить дерево…» (a tree file) and «Сохранить рисунок…» (the step shown, as a PNG
// at its natural size or as SVG), each a download, with a notice naming the file saved.
function Saving(binding, view, painter, menuBar, dialogs) {
  'use strict';

  const { core, lesson } = binding;
  const SavePicture = byId('SavePicture');

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
    dialogs.notify(core.savedFileNote(name));
  }

  // A tree with keys that a tree file cannot hold is not saved: it would not load back whole.
  function saveTree() {
    const beyond = lesson.keysBeyondTreeFile();
    if (beyond.length > 0) {
      const message = pageText('treeNotSaved', beyond.length)
        .replace('%2', core.leastFileKey)
        .replace('%3', core.greatestFileKey)
        .replace('%1', beyond.join(pageText('and')));
      dialogs.showError(core.errorBoxText(message));
      return;
    }
    download(new Blob([lesson.treeText()], { type: 'text/plain' }), pageText('treeFileName'));
  }

  // The picture of the step shown, at its natural size, on a canvas of its own that lives
  // only while the PNG is made.
  function savePng() {
    const p = view.picture();
    const whole = document.createElement('canvas');
    whole.width = p.width;
    whole.height = p.height;
    const g = whole.getContext('2d');
    if (!g) {
      dialogs.showError(pageText('pictureTooLarge'));
      return;
    }
    painter.paint(g, p, { scaleX: 1, scaleY: 1, left: 0, top: 0, width: p.width, height: p.height, ratio: 1 });
    whole.toBlob((blob) => {
      whole.width = 0;
      whole.height = 0;
      if (blob) download(blob, pageText('pngFileName'));
      else dialogs.showError(pageText('pictureTooLarge'));
    }, 'image/png');
  }

  function saveSvg() {
    download(new Blob([lesson.pictureSvg(painter.shapeMarks())], { type: 'image/svg+xml' }), pageText('svgFileName'));
  }

  SavePicture.addEventListener('close', () => {
    if (SavePicture.returnValue !== 'save') return;
    if (SavePicture.querySelector('input[name="format"]:checked').value === 'svg') saveSvg();
    else savePng();
  });

  menuBar.onItems({
    N10: saveTree,
    N11: () => dialogs.open(SavePicture, SavePicture.querySelector('input[name="format"]:checked')),
  });

  return { download };
}
