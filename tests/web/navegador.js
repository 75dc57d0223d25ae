// Headless Chromium (the system's, never a downloaded one) driving the site from file://.
'use strict';
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const RAIZ = path.resolve(__dirname, '../..');
const SITE = path.join(RAIZ, 'build/web/site/index.html');
const CHROMIUM = process.env.GR_CHROMIUM || '/usr/bin/chromium';

function abrirNavegador() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--no-first-run', '--disable-dev-shm-usage'],
  });
}

// Headless Firefox ESR (the system's), driven through WebDriver BiDi.
function abrirFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.GR_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  });
}

// A one-file interactive report in a new tab, waited on until its event shows a view (or a box
// opens); `pedidos` collects every request the page makes.
async function abrirInterativa(navegador, arquivo) {
  const pagina = await navegador.newPage();
  pagina.pedidos = [];
  pagina.on('request', (pedido) => pagina.pedidos.push(pedido.url()));
  await pagina.setViewport({ width: 1280, height: 800 });
  await pagina.goto('file://' + arquivo);
  await pagina.waitForFunction(() =>
    document.getElementById('Caixa').open || document.getElementById('Browser').dataset.visao !== undefined);
  return pagina;
}

// A new tab on the site; `pedidos` collects every request the page makes.
async function abrirSite(navegador, viewport = { width: 1280, height: 800 }) {
  const pagina = await navegador.newPage();
  pagina.pedidos = [];
  pagina.on('request', (pedido) => pagina.pedidos.push(pedido.url()));
  pagina.erros = [];
  pagina.on('pageerror', (erro) => pagina.erros.push(String(erro)));
  await pagina.setViewport(viewport);
  await pagina.goto('file://' + SITE);
  await pagina.waitForFunction(() => document.getElementById('TX_Versao').textContent !== '');
  return pagina;
}

// Chooses a file through the "Abrir Corrida" input and waits for its first view (or a box).
async function carregarNoSite(pagina, arquivo) {
  const entrada = await pagina.$('#OpenDialog');
  await entrada.uploadFile(arquivo);
  await pagina.waitForFunction(() =>
    document.getElementById('Caixa').open || document.getElementById('Browser').dataset.visao !== undefined);
}

module.exports = { RAIZ, SITE, abrirNavegador, abrirFirefox, abrirSite, abrirInterativa, carregarNoSite };
