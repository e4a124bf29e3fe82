// What the game asks of the browser. Linked with --js-library.
mergeInto(LibraryManager.library, {
  // SDL's audio calls these from its inline JS; emscripten brings them in only for its own
  // SDL port, so main names this function once to pull them in.
  pz_web_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  pz_web_audio_deps: function () {},

  // Persists the save folder to IndexedDB. One flush at a time: a request while one runs
  // makes exactly one more run after it, so the latest commit always reaches the disk.
  pz_web_flush: function () {
    var s = Module.pzFlush || (Module.pzFlush = { busy: false, again: false, count: 0, latencies: [], failed: false });
    var requested = performance.now();
    if (s.busy) {
      s.again = true;
      s.againSince = s.againSince || requested;
      return;
    }
    var run = function (since) {
      s.busy = true;
      FS.syncfs(false, function (err) {
        s.busy = false;
        s.count++;
        s.latencies.push(performance.now() - since);
        if (s.latencies.length > 100) s.latencies.shift();
        if (err && !s.failed) {
          s.failed = true;
          if (Module.pzPage) Module.pzPage.storageFailed(String(err));
        }
        if (s.again) {
          var next = s.againSince;
          s.again = false;
          s.againSince = 0;
          run(next);
        }
      });
    };
    run(requested);
  },

  pz_web_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // The screenshot as a file through the Web Share API, or a download where files cannot
  // be shared.
  pz_web_share: function (path, subject, text) {
    var p = UTF8ToString(path), sub = UTF8ToString(subject), t = UTF8ToString(text);
    var bytes;
    try {
      bytes = p ? FS.readFile(p) : null;
    } catch (e) {
      bytes = null;
    }
    var name = p ? p.split('/').pop() : '';
    var file = bytes ? new File([bytes], name, { type: 'image/png' }) : null;
    var data = { title: sub, text: t };
    if (file) data.files = [file];
    if (Module.pzShares) Module.pzShares.push({ file: name, bytes: bytes ? bytes.length : 0, title: sub, text: t });
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function (e) { console.log('share: ' + e); });
      return 1;
    }
    if (!file) return 0;
    var a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    return 2;
  },

  // 0 none in this browser, 1 refused, 2 not asked yet, 3 allowed.
  pz_web_notify_permission: function () {
    if (typeof Notification === 'undefined') return 0;
    return { denied: 1, default: 2, granted: 3 }[Notification.permission] || 0;
  },
  pz_web_notify_ask: function () {
    if (typeof Notification !== 'undefined' && Notification.permission === 'default')
      Notification.requestPermission().catch(function () {});
  },
  pz_web_notify: function (title, text) {
    var t = UTF8ToString(title), b = UTF8ToString(text);
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    var opts = { body: b, icon: 'icon-192.png', tag: 'puzzlora-reminder' };
    // An installed app shows it through its service worker; a plain tab may do it itself.
    if (navigator.serviceWorker && navigator.serviceWorker.controller) {
      navigator.serviceWorker.ready.then(function (r) { r.showNotification(t, opts); });
    } else {
      try { new Notification(t, opts); } catch (e) { return 0; }
    }
    return 1;
  },

  pz_web_first_frame: function () {
    if (Module.pzPage) Module.pzPage.firstFrame();
  },
});
