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

module.exports = { RAIZ, SITE, abrirNavegador, abrirSite, carregarNoSite };
