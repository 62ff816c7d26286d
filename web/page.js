// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: it builds the windows from the program's description of them, hands the program
// each user's command and each clock tick one at a time, fetches the frame a step reads just before the step runs,
// and carries out what the program asks of the page (Module.page).
'use strict';

var Module = (function () {
    const main = document.getElementById('TForm1');
    const about = document.getElementById('TAboutBox');
    const report = document.getElementById('report');
    const notice = document.getElementById('notice');
    const controls = new Map();
    const menuItems = new Map();
    let program = null;
    let exited = false;

    // The page's folder as the program's file system holds it, and the page's file name.
    const pagePath = decodeURIComponent(location.pathname);
    const pageDir = pagePath.slice(0, pagePath.lastIndexOf('/')) || '/';
    // A folder's address serves its index.html.
    const pageFile = pagePath.slice(pagePath.lastIndexOf('/') + 1) || 'index.html';

    function say(text) {
        notice.textContent = text;
        notice.hidden = false;
    }

    if (location.protocol === 'file:') {
        say('Эту страницу нужно открыть через веб-сервер: открытой как файл, браузер не даёт ей читать картинки ' +
            'рядом с собой.');
    }

    // ---- Calls into the program

    function text(pointer) {
        return program.UTF8ToString(pointer);
    }

    function withText(value, call) {
        const size = program.lengthBytesUTF8(value) + 1;
        const pointer = program._malloc(size);
        try {
            program.stringToUTF8(value, pointer, size);
            return call(pointer);
        } finally {
            program._free(pointer);
        }
    }

    // ---- Steps, one at a time

    // Commands and ticks queue here, so that a step starts only when the one before it, and the report it may
    // have opened, are over: as on the desktop, where a handler runs to its end before the next.
    let queue = Promise.resolve();
    let pending = 0;
    let reportText = null;

    function enqueue(step) {
        if (exited)
            return queue;
        ++pending;
        queue = queue.then(step).catch((error) => console.error(error)).finally(() => --pending);
        return queue;
    }

    function fileUrl(file) {
        const relative = file.slice(pageDir === '/' ? 1 : pageDir.length + 1);
        return new URL(relative.split('/').map(encodeURIComponent).join('/'), location.href);
    }

    // A server that stops answering must not hold every later step, Stop among them.
    const FetchTimeout = 10000;

    // Puts the file where the program will read it, or leaves it absent when the server has none. Any other
    // failure is told to the program, which reports it when the step reads the file.
    async function fetchInto(file) {
        let bytes = null;
        let readable = true;
        const abort = new AbortController();
        const timeout = setTimeout(() => abort.abort(), FetchTimeout);
        try {
            const response = await fetch(fileUrl(file), { signal: abort.signal });
            if (response.ok)
                bytes = new Uint8Array(await response.arrayBuffer());
            else if (response.status !== 404 && response.status !== 410)
                readable = false;
        } catch (error) {
            readable = false;
        } finally {
            clearTimeout(timeout);
        }
        const FS = program.FS;
        try {
            FS.unlink(file);
        } catch (error) {
            // There was none.
        }
        if (bytes) {
            FS.mkdirTree(file.slice(0, file.lastIndexOf('/')) || '/');
            FS.writeFile(file, bytes);
        }
        withText(file, (pointer) => program._kestrum_fetched(pointer, readable ? 1 : 0));
    }

    function forget(file) {
        try {
            program.FS.unlink(file);
        } catch (error) {
            // Never fetched.
        }
    }

    async function runStep(pictureOf, run) {
        if (exited)
            return;
        const file = pictureOf();
        if (file)
            await fetchInto(file);
        run();
        if (file)
            forget(file);
        if (reportText)
            await showReport();
    }

    function runCommand(command) {
        enqueue(() => runStep(() => text(program._kestrum_picture_read_by(command)), () => program._kestrum_run(command)));
    }

    // ---- The clock

    let clockTimer = null;

    function wakeClock() {
        clockTimer = null;
        // A tick due while the one before it still runs is dropped, as the desktop clocks drop it.
        if (program._kestrum_clock_wake() && pending === 0)
            enqueue(() => runStep(() => text(program._kestrum_picture_read_by_tick()), () => program._kestrum_tick()));
    }

    // ---- The error report

    function showReport() {
        const [caption, message] = reportText;
        reportText = null;
        report.querySelector('.caption').textContent = caption;
        report.querySelector('p').textContent = message;
        const returnTo = document.activeElement;
        return new Promise((resolve) => {
            report.addEventListener('close', () => {
                if (returnTo && document.contains(returnTo))
                    returnTo.focus();
                resolve();
            }, { once: true });
            report.showModal();
            report.querySelector('.ok').focus();
        });
    }
    report.querySelector('.ok').addEventListener('click', () => report.close());

    // ---- Captions with accelerators

    // "&Файл" shows "Файл" with Ф underlined, and gives "ф" as its key; "&&" shows "&".
    function accelerated(caption, element) {
        let key = null;
        for (let i = 0; i < caption.length; ++i) {
            if (caption[i] === '&' && i + 1 < caption.length) {
                ++i;
                if (caption[i] !== '&' && key === null) {
                    const u = document.createElement('u');
                    u.textContent = caption[i];
                    element.append(u);
                    key = caption[i].toLowerCase();
                    continue;
                }
            }
            element.append(caption[i]);
        }
        return key;
    }

    // ---- The windows

    function fontOf(font) {
        return (font.bold ? 'bold ' : '') + font.points + 'pt ' + font.face + ', "DejaVu Sans", sans-serif';
    }

    function place(element, control) {
        element.style.left = control.left + 'px';
        element.style.top = control.top + 'px';
        if (control.fit !== 'line') {
            element.style.width = control.width + 'px';
            if (control.fit !== 'wrapped')
                element.style.height = control.height + 'px';
        }
        if (control.font)
            element.style.font = fontOf(control.font);
        element.hidden = !control.visible;
    }

    function buildControls(window, client, onCommand) {
        client.style.width = window.width + 'px';
        client.style.height = window.height + 'px';
        client.style.font = fontOf(window.font);
        // The document's order is the tab order, then the rest.
        const ordered = [...window.controls].sort((a, b) => (a.tabOrder || 1e9) - (b.tabOrder || 1e9));
        for (const control of ordered) {
            let element;
            if (control.kind === 'button') {
                element = document.createElement('button');
                element.type = 'button';
                element.textContent = control.caption;
                element.disabled = !control.enabled;
                if (control.command !== undefined)
                    element.addEventListener('click', () => onCommand(control.command));
                if (control.hint) {
                    element.addEventListener('mouseenter', () => setText('Label3', control.hint));
                    element.addEventListener('mouseleave', () => setText('Label3', ''));
                }
            } else if (control.kind === 'picture') {
                element = document.createElement('canvas');
                element.setAttribute('role', 'img');
                element.setAttribute('aria-label', 'Гидроагрегат');
            } else if (control.kind === 'icon') {
                element = document.createElement('img');
                element.src = 'kestrum.png';
                element.alt = '';
            } else {
                element = document.createElement('div');
                element.className = control.kind + (control.fit === 'wrapped' ? ' wrapped' : '');
                element.textContent = control.caption;
                if (control.name === 'Label2' || control.name === 'Label3')
                    element.setAttribute('aria-live', 'polite');
            }
            element.id = control.name;
            place(element, control);
            client.append(element);
            controls.set(control.name, element);
        }
    }

    // A label that wraps onto more lines than laid out pushes the labels below it down by as much, so the gap
    // between them stays as laid out. Measured once the window shows.
    function keepClearOfWrappedLabels(described) {
        for (const wrapped of described.filter((c) => c.kind === 'label' && c.fit === 'wrapped')) {
            const grown = controls.get(wrapped.name).offsetHeight - wrapped.height;
            if (grown <= 0)
                continue;
            for (const below of described)
                if (below.kind === 'label' && below.top >= wrapped.top + wrapped.height &&
                    below.left < wrapped.left + wrapped.width && wrapped.left < below.left + below.width)
                    controls.get(below.name).style.top = below.top + grown + 'px';
        }
    }

    // ---- The menu bar

    const menus = [];
    let openMenu = null;
    let focusBeforeMenu = null;

    function itemsOf(menu) {
        return [...menu.list.children].filter((item) => item.getAttribute('role') !== 'separator');
    }

    function enabledItems(menu) {
        return itemsOf(menu).filter((item) => item.getAttribute('aria-disabled') !== 'true');
    }

    function open(menu, focusFirst) {
        if (openMenu && openMenu !== menu)
            close(false);
        if (!openMenu && !menus.some((m) => m.title === document.activeElement))
            focusBeforeMenu = document.activeElement;
        openMenu = menu;
        menu.list.hidden = false;
        menu.title.setAttribute('aria-expanded', 'true');
        const first = enabledItems(menu)[0];
        if (focusFirst && first)
            first.focus();
        else
            menu.title.focus();
    }

    function close(restoreFocus) {
        if (!openMenu)
            return;
        openMenu.list.hidden = true;
        openMenu.title.setAttribute('aria-expanded', 'false');
        openMenu = null;
        if (restoreFocus) {
            if (focusBeforeMenu && document.contains(focusBeforeMenu) && !focusBeforeMenu.disabled)
                focusBeforeMenu.focus();
            else
                focusFirstButton();
            focusBeforeMenu = null;
        }
    }

    function showChecked(item, checked) {
        item.setAttribute('aria-checked', String(checked));
        item.querySelector('.check').textContent = checked ? '✓' : '';
    }

    function activate(item) {
        if (item.getAttribute('aria-disabled') === 'true')
            return;
        close(true);
        runCommand(Number(item.dataset.command));
    }

    function buildMenus(window, bar) {
        for (const menu of window.menus) {
            const holder = document.createElement('div');
            holder.className = 'title';
            const title = document.createElement('button');
            title.type = 'button';
            title.tabIndex = -1;
            title.setAttribute('role', 'menuitem');
            title.setAttribute('aria-haspopup', 'menu');
            title.setAttribute('aria-expanded', 'false');
            title.id = menu.name;
            const key = accelerated(menu.title, title);
            const list = document.createElement('ul');
            list.setAttribute('role', 'menu');
            list.setAttribute('aria-labelledby', menu.name);
            list.hidden = true;
            const entry = { title, list, key };
            for (const item of menu.items) {
                const li = document.createElement('li');
                li.id = item.name;
                if (item.caption === undefined) {
                    li.setAttribute('role', 'separator');
                } else {
                    li.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
                    li.tabIndex = -1;
                    const check = document.createElement('span');
                    check.className = 'check';
                    check.setAttribute('aria-hidden', 'true');
                    const caption = document.createElement('span');
                    li.dataset.key = accelerated(item.caption, caption) || '';
                    li.dataset.command = item.command;
                    li.append(check, caption);
                    if (item.checkable)
                        showChecked(li, item.checked);
                    li.setAttribute('aria-disabled', String(!item.enabled));
                    li.addEventListener('click', () => activate(li));
                    li.addEventListener('mouseenter', () => li.focus());
                    menuItems.set(item.name, li);
                }
                list.append(li);
            }
            title.addEventListener('click', () => (openMenu === entry ? close(true) : open(entry, false)));
            title.addEventListener('mouseenter', () => {
                if (openMenu && openMenu !== entry)
                    open(entry, false);
            });
            list.addEventListener('keydown', (event) => menuKey(event, entry));
            title.addEventListener('keydown', (event) => menuKey(event, entry));
            holder.append(title, list);
            bar.append(holder);
            menus.push(entry);
        }
        document.addEventListener('pointerdown', (event) => {
            if (openMenu && !bar.contains(event.target))
                close(false);
        });
    }

    function menuKey(event, menu) {
        const items = enabledItems(menu);
        const at = items.indexOf(document.activeElement);
        const sibling = (step) => menus[(menus.indexOf(menu) + step + menus.length) % menus.length];
        let handled = true;
        if (event.key === 'ArrowDown')
            (items[at + 1] || items[0]).focus();
        else if (event.key === 'ArrowUp')
            (items[at - 1] || items[items.length - 1]).focus();
        else if (event.key === 'ArrowRight')
            open(sibling(1), true);
        else if (event.key === 'ArrowLeft')
            open(sibling(-1), true);
        else if (event.key === 'Escape')
            close(true);
        else if ((event.key === 'Enter' || event.key === ' ') && at >= 0)
            activate(items[at]);
        else if ((event.key === 'Enter' || event.key === ' ') && at < 0)
            open(menu, true);
        else if (event.key === 'Tab')
            close(true);
        else if (event.key.length === 1 && !event.ctrlKey) {
            const key = event.key.toLowerCase();
            const item = itemsOf(menu).find((li) => li.dataset.key === key);
            const title = menus.find((m) => m.key === key);
            if (item && openMenu === menu)
                activate(item);
            else if (title && event.altKey)
                open(title, true);
            else
                handled = false;
        } else {
            handled = false;
        }
        if (handled) {
            event.preventDefault();
            event.stopPropagation();
        }
    }

    // ---- The keyboard around the windows

    function focusableButtons(container) {
        return [...container.querySelectorAll('.client > button')].filter((b) => !b.disabled && !b.hidden);
    }

    function focusFirstButton() {
        const first = focusableButtons(main)[0];
        if (first)
            first.focus();
    }

    document.addEventListener('keydown', (event) => {
        if (exited || report.open)
            return;
        document.body.classList.toggle('keyboard', event.altKey || event.key === 'Alt' || event.key === 'F10');
        if (about.open && about.contains(document.activeElement))
            return;
        if (event.altKey && event.key.length === 1) {
            const title = menus.find((m) => m.key === event.key.toLowerCase());
            if (title) {
                open(title, true);
                event.preventDefault();
            }
        } else if (event.key === 'F10' && !event.shiftKey) {
            open(menus[0], false);
            event.preventDefault();
        } else if (event.key === 'Tab' && !openMenu) {
            // The focus goes round the window's buttons, as in a desktop window.
            const buttons = focusableButtons(main);
            const at = buttons.indexOf(document.activeElement);
            const next = event.shiftKey ? (at <= 0 ? buttons.length - 1 : at - 1) : (at + 1) % buttons.length;
            if (buttons.length) {
                buttons[next].focus();
                event.preventDefault();
            }
        }
    });
    document.addEventListener('pointerdown', () => document.body.classList.remove('keyboard'));

    // ---- About: modeless, moved by its caption, shown again where it was left

    let aboutPlaced = false;
    let aboutControls = [];

    function showAbout() {
        if (!about.open) {
            about.show();
            if (!aboutPlaced) {
                keepClearOfWrappedLabels(aboutControls);
                const window = main.getBoundingClientRect();
                about.style.left = Math.round(window.left + (window.width - about.offsetWidth) / 2) + 'px';
                about.style.top = Math.round(window.top + (window.height - about.offsetHeight) / 2) + 'px';
                aboutPlaced = true;
            }
        }
        about.querySelector('#OKButton').focus();
    }

    function closeAbout() {
        about.close();
        focusFirstButton();
    }

    function makeDraggable(dialog) {
        const caption = dialog.querySelector('.caption');
        caption.addEventListener('pointerdown', (event) => {
            const startX = event.clientX - dialog.offsetLeft;
            const startY = event.clientY - dialog.offsetTop;
            caption.setPointerCapture(event.pointerId);
            const move = (e) => {
                // The caption stays within reach.
                const left = Math.min(Math.max(e.clientX - startX, -dialog.offsetWidth + 40), innerWidth - 40);
                const top = Math.min(Math.max(e.clientY - startY, 0), innerHeight - 20);
                dialog.style.left = left + 'px';
                dialog.style.top = top + 'px';
            };
            const up = () => {
                caption.removeEventListener('pointermove', move);
                caption.removeEventListener('pointerup', up);
            };
            caption.addEventListener('pointermove', move);
            caption.addEventListener('pointerup', up);
        });
    }

    about.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' || event.key === 'Enter') {
            event.preventDefault();
            closeAbout();
        } else if (event.key === 'Tab') {
            event.preventDefault();
        }
    });

    // ---- The picture area: whole device-pixel factors repeat pixels; others smooth

    const picture = document.createElement('canvas');
    let canvas = null;

    function paint() {
        if (!canvas || !picture.width)
            return;
        const ratio = window.devicePixelRatio || 1;
        canvas.style.width = picture.width + 'px';
        canvas.style.height = picture.height + 'px';
        canvas.width = Math.round(picture.width * ratio);
        canvas.height = Math.round(picture.height * ratio);
        const context = canvas.getContext('2d');
        context.imageSmoothingEnabled = ratio !== Math.floor(ratio);
        context.drawImage(picture, 0, 0, canvas.width, canvas.height);
    }

    function watchRatio() {
        matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', () => {
            paint();
            watchRatio();
        }, { once: true });
    }

    // ---- What the program asks of the page

    function setText(name, value) {
        controls.get(name).textContent = value;
    }

    const page = {
        armClock(milliseconds) {
            clearTimeout(clockTimer);
            clockTimer = setTimeout(wakeClock, milliseconds);
        },
        disarmClock() {
            clearTimeout(clockTimer);
            clockTimer = null;
        },
        setText,
        setVisible(name, visible) {
            controls.get(name).hidden = !visible;
        },
        setEnabled(name, enabled) {
            const button = controls.get(name);
            if (button) {
                if (!enabled && document.activeElement === button) {
                    button.disabled = true;
                    focusFirstButton();
                }
                button.disabled = !enabled;
            } else {
                menuItems.get(name).setAttribute('aria-disabled', String(!enabled));
            }
        },
        setChecked(name, checked) {
            showChecked(menuItems.get(name), checked);
        },
        drawPicture(rgba, width, height) {
            picture.width = width;
            picture.height = height;
            picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
            paint();
        },
        report(caption, message) {
            reportText = [caption, message];
        },
        showAbout,
        exit() {
            exited = true;
            clearTimeout(clockTimer);
            close(false);
            if (about.open)
                about.close();
            window.close();
            // Browsers close only the windows a script opened; otherwise the program says it is over.
            setTimeout(() => {
                main.inert = true;
                say('Программа завершена. Эту вкладку можно закрыть.');
            }, 100);
        },
    };

    function build(description) {
        document.title = description.main.caption;
        buildMenus(description.main, main.querySelector('.menubar'));
        buildControls(description.main, main.querySelector('.client'), runCommand);
        canvas = controls.get('Image1');
        about.querySelector('.caption').textContent = description.about.caption;
        about.setAttribute('aria-label', description.about.caption);
        buildControls(description.about, about.querySelector('.client'), () => closeAbout());
        aboutControls = description.about.controls;
        controls.get('OKButton').addEventListener('click', closeAbout);
        makeDraggable(about);
        watchRatio();
        main.hidden = false;
        keepClearOfWrappedLabels(description.main.controls);
    }

    return {
        page,
        onRuntimeInitialized() {
            program = Module;
            build(JSON.parse(text(program._kestrum_describe_windows())));
            enqueue(() => runStep(() => '', () =>
                withText(pageDir, (dir) => withText(pageFile, (file) => program._kestrum_start(dir, file)))));
            focusFirstButton();
        },
        onAbort() {
            say('Программа не смогла запуститься в этом браузере.');
        },
    };
})();
