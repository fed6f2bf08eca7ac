#!/usr/bin/env node
// Opens the web build in the system's Chromium, headless: after the first tap the title screen
// appears with its sound on, a tall page gets the tall design, the game plays a Puzzle level by
// itself and prints the level line, and the record is still there after a reload. Prints what it
// measured on the way.
// Usage: node web/browser-test.js SITE OUTDIR   (CHROMIUM names the browser; else chromium on PATH)
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");

const [site, outDir] = process.argv.slice(2);
if (!site || !outDir) {
    console.error("usage: browser-test.js SITE OUTDIR");
    process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const types = {
    ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
};
function serve(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
        const file = path.join(root, name === "/" ? "index.html" : name);
        if (!file.startsWith(root) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function browserPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || "").split(path.delimiter)) {
        const candidate = path.join(dir, "chromium");
        if (fs.existsSync(candidate)) return candidate;
    }
    throw new Error("no chromium on PATH (set CHROMIUM)");
}

// The browser draws with its software GL; these keep it from reaching for the network.
const browserFlags = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync"];

function fail(message) {
    throw new Error(message);
}

const errors = [];
async function waitFor(what, seconds, probe) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        if (errors.length) fail(`page error: ${errors[0]}`);
        const value = await probe();
        if (value) return value;
        if (Date.now() > end) fail(`timed out after ${seconds} s waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// The title: its Play button green and its Classic button orange, at these shares of the frame.
const TITLE_PROBES = [
    { at: [0.31, 0.45], colour: [93, 201, 83] }, { at: [0.69, 0.45], colour: [93, 201, 83] },
    { at: [0.31, 0.583], colour: [255, 152, 54] }, { at: [0.69, 0.583], colour: [255, 152, 54] },
];

// Reads the probes off a screenshot, decoded by the page itself.
async function showsTitle(page) {
    const png = await page.locator("#canvas").screenshot();
    const pixels = await page.evaluate(async ({ data, points }) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const copy = document.createElement("canvas");
        copy.width = image.width;
        copy.height = image.height;
        const context = copy.getContext("2d");
        context.drawImage(image, 0, 0);
        return points.map(([x, y]) =>
            Array.from(context.getImageData(Math.floor(x * image.width), Math.floor(y * image.height), 1, 1).data));
    }, { data: png.toString("base64"), points: TITLE_PROBES.map((probe) => probe.at) });
    return TITLE_PROBES.every((probe, i) =>
        probe.colour.reduce((sum, value, channel) => sum + Math.abs(value - pixels[i][channel]), 0) < 60);
}

async function main() {
    const server = await serve(site);
    const base = `http://127.0.0.1:${server.address().port}/`;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "rivavede3-browser-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: browserPath(), headless: true, args: browserFlags,
        viewport: { width: 480, height: 720 }, hasTouch: true,
    });
    const lines = [];
    const page = context.pages()[0] || (await context.newPage());
    page.on("console", (message) => {
        lines.push(message.text());
        console.log(`  [page] ${message.text()}`);
    });
    page.on("pageerror", (error) => errors.push(error.message));
    try {
        // The title: taps with a finger until the loading scene, which waits for one, has handed over.
        const started = Date.now();
        await page.goto(base + "?seed=1", { waitUntil: "load" });
        const loaded = Date.now();
        await waitFor("the game to start", 60, () => page.evaluate(() => Module.calledRun === true));
        // SDL's sound, which the browser holds until the page gets a tap or a key.
        const sound = () =>
            page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
        const soundBefore = await sound();
        const box = await page.locator("#canvas").boundingBox();
        await waitFor("the title screen", 60, async () => {
            await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.98);
            return showsTitle(page);
        });
        const title = Date.now();
        await page.screenshot({ path: path.join(outDir, "title.png") });
        console.log(`page load: ${loaded - started} ms; load to title: ${title - started} ms`);
        const soundAfter = await sound();
        if (soundAfter !== "running") fail(`the sound is ${soundAfter} after the first tap`);
        console.log(`sound: ${soundBefore} before the first tap, ${soundAfter} after it`);

        // A page taller than the ordinary design gets the tall one, its canvas fitted to the page.
        const tallPage = await context.newPage();
        await tallPage.setViewportSize({ width: 360, height: 660 });
        await tallPage.goto(base, { waitUntil: "load" });
        await waitFor("the tall game to start", 60, () => tallPage.evaluate(() => Module.calledRun === true));
        const shape = await tallPage.evaluate(() => {
            const canvas = document.getElementById("canvas");
            const shown = canvas.getBoundingClientRect();
            return { width: canvas.width, height: canvas.height, shownWidth: shown.width, shownHeight: shown.height };
        });
        if (shape.width !== 640 || shape.height !== 1136) fail(`a tall page got a ${shape.width} x ${shape.height} frame`);
        if (shape.shownWidth > 360.5 || Math.abs(shape.shownHeight / shape.shownWidth - 1136 / 640) > 0.01)
            fail(`the tall frame is shown ${shape.shownWidth} x ${shape.shownHeight} on a 360 x 660 page`);
        await tallPage.screenshot({ path: path.join(outDir, "loading-tall.png") });
        await tallPage.close();

        // A Puzzle level played by itself, timed frame by frame.
        await page.goto(base + "?autoplay&start=puzzle:1&levels=1&seed=3", { waitUntil: "load" });
        await page.evaluate(() => {
            window.frameTimes = [];
            let begun = 0;
            Module.preMainLoop = () => { begun = performance.now(); };
            Module.postMainLoop = () => { window.frameTimes.push(performance.now() - begun); };
        });
        await waitFor("a screenshot of the level", 60,
            async () => (await page.evaluate(() => window.frameTimes.length)) > 120);
        await page.screenshot({ path: path.join(outDir, "level.png") });
        const line = await waitFor("the level line", 600,
            () => lines.find((text) => /^level puzzle 1: (won|lost)/.test(text)));
        const times = (await page.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
        const at = (share) => times[Math.min(times.length - 1, Math.floor(share * times.length))].toFixed(2);
        console.log(`self-play: ${times.length} frames; frame time median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms`);
        await waitFor("the saves to reach the browser's storage", 30, () => page.evaluate(() => !Module.rvCopying));

        // The record after a reload: the settings file comes back from IndexedDB alone.
        await page.reload({ waitUntil: "load" });
        await waitFor("the game to start again", 60, () => page.evaluate(() => Module.calledRun === true));
        const file = Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/data/settings.sqlite"))));
        const copy = path.join(profile, "settings.sqlite");
        fs.writeFileSync(copy, file);
        const query = "SELECT value FROM settings WHERE key = 'levelNumPlayed000001'";
        const played = execFileSync("sqlite3", [copy, query]).toString().trim();
        if (played !== "1") fail(`after a reload the record has level 1 played ${played || "never"} (wanted once)`);
        console.log(`record after reload: level 1 played ${played} time (${line})`);
        console.log("browser test: passed");
    } finally {
        await context.close();
        server.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`browser test: FAILED: ${error.message}`);
    process.exit(1);
});
