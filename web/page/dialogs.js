// The windows over the page: each opens modally and gives the keyboard's focus back when it
// closes; the error box; a short-lived notice of what a menu item did; and the one rule of
// whether a window is open, which keeps the page's shortcuts from reaching the lesson under it.
function Dialogs() {
  'use strict';

  const ErrorBox = byId('ErrorBox');
  const ErrorText = byId('ErrorBoxText');
  const Notice = byId('Notice');
  let noticeTimer = null;

  // The focus goes back where it was when the dialog closes, or where `returnTo` says then.
  function open(dialog, first, returnTo = () => null) {
    if (dialog.open) return;
    const focused = document.activeElement;
    dialog.returnValue = '';
    dialog.showModal();
    if (first) first.focus();
    dialog.addEventListener(
      'close',
      () => {
        const to = returnTo() ?? focused;
        if (to && to.isConnected && !to.disabled && !to.hidden) to.focus();
      },
      { once: true },
    );
  }

  const anyOpen = () => document.querySelector('dialog[open]') !== null;

  // A message that comes while the box is open goes below the one it shows.
  function showError(text) {
    ErrorText.textContent = ErrorBox.open ? `${ErrorText.textContent}\n${text}` : text;
    open(ErrorBox, byId('ErrorBoxOk'));
  }

  function notify(text) {
    Notice.textContent = text;
    Notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      Notice.hidden = true;
    }, 4000);
  }

  // The limits of the dialogs' numbers are the core's: the fields' and their labels'.
  function showLimits(core) {
    for (const element of document.querySelectorAll('[data-most]')) {
      const most = core[element.dataset.most];
      if (element.dataset.text) setText(element, pageText(element.dataset.text).replace('%1', most));
      else element.max = most;
    }
  }

  return { open, anyOpen, showError, notify, showLimits };
}
