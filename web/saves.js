// The settings store lives in /data, kept in the browser's IndexedDB: read back before the game
// starts, written again after each flush (web/BrowserLoop.cpp).
Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("saves");
    FS.syncfs(true, function (error) {
        if (error) console.error("rivavede3: cannot read the saves kept in the browser: " + error);
        removeRunDependency("saves");
    });
});
