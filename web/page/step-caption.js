// The caption under the picture: what the step means where the explanations are out of sight.
// On a phone or a tablet it is pinned above the foot of the screen, a line or two: in practice
// the verdict with its reason and then the question, else the step's sentence (and the run's
// result at its end, or a hint before a run). The presentation view shows it in large type with
// the step's number and the line of pseudocode carried out (page.css lays out which shows
// where). Screen readers hear all of it from the live region; the caption is for the eye.
function StepCaption(binding, explanations) {
  'use strict';

  const { core, look } = binding;
  const CaptionVerdict = byId('CaptionVerdict');

  explanations.onExplained((e) => {
    setText(byId('CaptionProgress'), e.progress);
    const code = e.line >= 0 ? core.codeLineShown(e.pseudocode[e.line], false).trim() : '';
    setText(byId('CaptionCode'), code);
    setText(CaptionVerdict, e.verdict);
    const ink = e.verdict ? (e.verdictRight ? look.rightInk : look.wrongInk) : '';
    if (CaptionVerdict.style.getPropertyValue('--verdict-ink') !== ink) CaptionVerdict.style.setProperty('--verdict-ink', ink);
    const said = e.question || [e.sentence, e.result].filter(Boolean).join('. ') || e.hint; // the core's sentences end without a stop
    setText(byId('CaptionText'), said);
  });
}
