// Browser tests of the web page: Debian's Chromium, headless, driven by Playwright, opens the
// built page as a user does and uses it by its controls, reading the canvas's pixels.
//
//   node web/tests/run.mjs [build-web/kronolis.html]
//   node --test-name-pattern=<pattern> web/tests/run.mjs [page]     (some of the tests)
//
// Exits non-zero when a test fails. CHROMIUM names another browser binary; BROWSER=firefox runs
// the tests in Firefox ESR (FIREFOX names its binary).

import './opening.test.mjs';
import './stepping.test.mjs';
import './files.test.mjs';
import './windows.test.mjs';
import './picture.test.mjs';
import './language.test.mjs';
import './translations.test.mjs';
import './lessons.test.mjs';
import './screens.test.mjs';
import './practice.test.mjs';
import './refusals.test.mjs';
import './course.test.mjs';
