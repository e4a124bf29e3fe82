// What the game asks of the browser. Linked with --js-library.
mergeInto(LibraryManager.library, {
  // SDL's audio calls these from its inline JS; emscripten brings them in only for its own
  // SDL port, so main names this function once to pull them in.
  pz_web_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  pz_web_audio_deps: function () {},

  // Persists the save folder to IndexedDB, in the layout IDBFS reads back at start. One
  // transaction writes every file of the folder (a handful, small once the journal is folded)
  // and drops entries whose file is gone; IDBFS's own sync would first read every stored
  // timestamp in a transaction of its own, and trusts millisecond timestamps to see changes.
  // One flush at a time: a request while one runs makes exactly one more run after it, so
  // the latest commit always reaches the disk.
  pz_web_flush__deps: ['$FS', '$IDBFS', '$PATH'],
  pz_web_flush: function () {
    var s = Module.pzFlush || (Module.pzFlush = { busy: false, again: false, count: 0, latencies: [], failed: false });
    var requested = performance.now();
    if (s.busy) {
      s.again = true;
      s.againSince = s.againSince || requested;
      return;
    }
    var local = function () {
      var out = [], check = ['/save'];
      while (check.length) {
        var dir = check.pop();
        FS.readdir(dir).forEach(function (n) {
          if (n === '.' || n === '..') return;
          var p = PATH.join2(dir, n);
          out.push(p);
          if (FS.isDir(FS.stat(p).mode)) check.push(p);
        });
      }
      return out;
    };
    var finish = function (since, err) {
      s.busy = false;
      s.count++;
      s.latencies.push(performance.now() - since);
      if (s.latencies.length > 1000) s.latencies.shift();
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
    };
    var run = function (since) {
      s.busy = true;
      var ended = false;
      var end = function (err) {
        if (ended) return;
        ended = true;
        finish(since, err);
      };
      IDBFS.getDB('/save', function (err, db) {
        if (err) return end(err);
        var tx;
        try {
          tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          var store = tx.objectStore(IDBFS.DB_STORE_NAME);
          var paths = local();
          // Everything is read from memory now, in this one task: the copy is of one moment.
          paths.forEach(function (p) {
            IDBFS.loadLocalEntry(p, function (e, entry) {
              if (e) throw e;
              store.put(entry, p);
            });
          });
          store.getAllKeys().onsuccess = function (e) {
            e.target.result.forEach(function (k) { if (paths.indexOf(k) < 0) store.delete(k); });
          };
        } catch (e) {
          if (tx) try { tx.abort(); } catch (ignored) {}
          return end(e);
        }
        tx.oncomplete = function () { end(null); };
        tx.onabort = function () { end(tx.error || 'aborted'); };
      });
    };
    run(requested);
  },

  // A new tab without a handle on this page (noopener); false when the browser refused.
  pz_web_open: function (url) {
    var u = UTF8ToString(url);
    if (Module.pzOpened) Module.pzOpened.push(u);
    // With noopener the browser hands back no window, so only a thrown refusal counts.
    try {
      window.open(u, '_blank', 'noopener,noreferrer');
    } catch (e) {
      return 0;
    }
    return 1;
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

  // Fetches a face the game awaits (path in the virtual file system, its file under fonts/)
  // and writes it there; the game holds its picture until every face it awaits has come.
  // Offline, the page says so and tries again when the network is back, or every few seconds.
  pz_web_fetch_font__deps: ['$FS', '$PATH'],
  pz_web_fetch_font: function (pathPtr, langPtr) {
    var file = UTF8ToString(pathPtr), shown = UTF8ToString(langPtr);
    var f = Module.pzFonts || (Module.pzFonts = { pending: 0, fetched: [] });
    f.pending++;
    if (Module.pzPage) Module.pzPage.fontWait(shown, false);
    var retry = null, busy = false;
    var attempt = function () {
      if (retry) { clearTimeout(retry); retry = null; }
      if (busy) return;
      busy = true;
      fetch('fonts/' + PATH.basename(file)).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then(function (bytes) {
        window.removeEventListener('online', attempt);
        FS.writeFile(file, new Uint8Array(bytes));
        f.fetched.push({ file: file, bytes: bytes.byteLength });
        if (--f.pending === 0) {
          Module._pz_web_font_arrived();
          if (Module.pzPage) Module.pzPage.fontDone();
        }
      }, function (err) {
        busy = false;
        console.log('font ' + file + ': ' + err);
        if (Module.pzPage) Module.pzPage.fontWait(shown, true);
        window.addEventListener('online', attempt);
        retry = setTimeout(attempt, 5000);
      });
    };
    attempt();
  },
});
