// The page around the game: sound after the first gesture, every touch for the
// game, the loading text, the pause while the page is out of sight, the first
// frame's time, the offline copy (service worker) and the storage that keeps
// the player's team.
'use strict';

// Browsers start sound only after a gesture: resume every audio context the
// game makes at the first touch, click or key.
(function () {
  var Base = window.AudioContext || window.webkitAudioContext;
  if (!Base) return;
  var made = [];
  var Tracked = function (options) { var c = new Base(options); made.push(c); return c; };
  Tracked.prototype = Base.prototype;
  window.AudioContext = window.webkitAudioContext = Tracked;
  var resume = function () { made.forEach(function (c) { if (c.state !== 'running') c.resume(); }); };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { document.addEventListener(t, resume, true); });
})();

var canvas = document.getElementById('canvas');
var statusBox = document.getElementById('status');
var detail = document.getElementById('detail');
var resumeBox = document.getElementById('resume');

// No page scrolling, pinching, double-tap zoom or context menu: every touch
// belongs to the game.
['touchmove', 'gesturestart', 'gesturechange', 'dblclick'].forEach(function (type) {
  document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
});
canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

var Module = {
  canvas: canvas,
  // Read by the game every frame: while set, its clock stands.
  gridironPaused: false,
  gridironFrames: 0,
  setStatus: function (text) {
    var m = text && text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
    detail.textContent = m ? Math.round(100 * m[1] / m[3]) + '%' : '';
  },
  onGameStarted: function () {
    statusBox.style.display = 'none';
    canvas.focus();
  },
  // Milliseconds from navigation to the first frame the game drew.
  onFirstFrame: function () { Module.gridironFirstFrame = performance.now(); },
  printErr: function (text) { console.warn(text); },
};
window.addEventListener('error', function () { statusBox.firstChild.textContent = 'Gridiron could not start.'; });
if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});

// A hidden tab or a locked phone pauses the match; it waits for a tap.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState !== 'hidden' || statusBox.style.display !== 'none') return;
  Module.gridironPaused = true;
  resumeBox.classList.add('shown');
});
resumeBox.addEventListener('pointerdown', function (e) {
  e.preventDefault();
  e.stopPropagation();
  Module.gridironPaused = false;
  resumeBox.classList.remove('shown');
  canvas.focus();
});

// The offline copy. Browsers allow service workers on secure origins only
// (https, localhost, 127.0.0.1); elsewhere the game simply runs online.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no offline copy: ' + e); });
}

// Ask the browser to keep the game's storage when space runs short, so a
// saved team is not cleared with the cache.
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persist().catch(function () {});
}

// Storage that is full or turned off: said once, above the game.
Module.onStoreWarning = function (text) {
  if (document.getElementById('store-warning')) return;
  var box = document.createElement('div');
  box.id = 'store-warning';
  box.setAttribute('role', 'alert');
  box.textContent = text;
  box.addEventListener('pointerdown', function () { box.remove(); });
  document.body.appendChild(box);
};
