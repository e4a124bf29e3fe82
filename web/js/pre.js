// Before main: the save folder is mounted on IndexedDB and read fully, so the store opens
// on what the last visit kept.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The player's name is the account's own, not the user name emscripten makes up.
  ENV.USER = undefined;
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  Module.addRunDependency('pz-save');
  FS.syncfs(true, function (err) {
    if (err && Module.pzPage) Module.pzPage.storageFailed(String(err));
    Module.removeRunDependency('pz-save');
  });
});
