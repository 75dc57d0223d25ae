// Headless browsers of the system (never downloaded ones) driving the site from file://: Chromium
// over its DevTools protocol, Firefox ESR over WebDriver BiDi, each with a fresh profile.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const RAIZ = path.resolve(__dirname, '../../..');
const SITE = path.join(RAIZ, 'build/web/site/index.html');
const CHROMIUM = process.env.GR_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.GR_FIREFOX || '/usr/bin/firefox-esr';
// The browsers every site test runs in; GR_NAVEGADORES=chromium narrows it.
const NAVEGADORES = (process.env.GR_NAVEGADORES || 'chromium,firefox').split(',');

function abrirNavegador(tipo = 'chromium') {
  if (tipo === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: FIREFOX,
      headless: true,
      extraPrefsFirefox: {
        'browser.download.folderList': 2,
        'network.proxy.type': 0,
        'dom.disable_open_during_load': false,
      },
    });
  }
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--no-first-run', '--disable-dev-shm-usage'],
  });
}

// A one-file interactive report in a new tab, waited on until its event shows a view (or a box
// opens); `pedidos` collects every request the page makes.
async function abrirInterativa(navegador, arquivo, viewport = { width: 1280, height: 800 }) {
  const pagina = await navegador.newPage();
  pagina.pedidos = [];
  pagina.on('request', (pedido) => pagina.pedidos.push(pedido.url()));
  // Firefox tells no request of a file: page; an element whose file could not be had is seen by
  // the page itself (`__falhas`), in both browsers.
  await pagina.evaluateOnNewDocument(() => {
    window.__falhas = [];
    window.addEventListener('error', (evento) => {
      const alvo = evento.target;
      if (alvo && alvo !== window && (alvo.src || alvo.href)) {
        window.__falhas.push(alvo.src || alvo.href);
      }
    }, true);
  });
  await pagina.setViewport(viewport);
  await pagina.goto('file://' + arquivo);
  await pagina.waitForFunction(() =>
    document.getElementById('Caixa').open || document.getElementById('Browser').dataset.visao !== undefined);
  await seguirBaixados(pagina);
  return pagina;
}

// Downloads are links with a name clicked by the page: their blobs are read where they are.
function seguirBaixados(pagina) {
  return pagina.evaluate(() => {
    window.__baixados = [];
    const clicar = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) {
        const nome = this.download;
        window.__baixados.push(fetch(this.href).then((r) => r.arrayBuffer()).then((b) => [nome, Array.from(new Uint8Array(b))]));
        return;
      }
      clicar.call(this);
    };
  });
}

// A new tab on the site; `pedidos` collects every request the page makes, `baixados` every file the
// page hands to the browser to save (name -> bytes), read from the page itself.
async function abrirSite(navegador, viewport = { width: 1280, height: 800 }, endereco = 'file://' + SITE) {
  const pagina = await navegador.newPage();
  pagina.pedidos = [];
  pagina.on('request', (pedido) => pagina.pedidos.push(pedido.url()));
  pagina.erros = [];
  pagina.on('pageerror', (erro) => pagina.erros.push(String(erro)));
  await pagina.setViewport(viewport);
  await pagina.goto(endereco);
  await pagina.waitForFunction(() => document.getElementById('TX_Versao').textContent !== '');
  await seguirBaixados(pagina);
  return pagina;
}

// The track screen's window the page opens when `abrir` clicks "Telão" (a window the page writes,
// with no address of its own), once it shows what the page sent it.
async function abrirTelao(navegador, abrir) {
  const abertas = new Set(navegador.targets());
  const alvo = navegador.waitForTarget((t) => t.type() === 'page' && !abertas.has(t));
  await abrir();
  const telao = await (await alvo).page();
  await telao.waitForFunction(() => document.body?.dataset.vez !== undefined, { polling: 50 });
  return telao;
}

// The bytes of the file saved under that name, once the page has handed it over.
async function baixado(pagina, nome) {
  await pagina.waitForFunction((n) => window.__baixados.length > 0 &&
    Promise.all(window.__baixados).then((lista) => lista.some(([nomeBaixado]) => nomeBaixado === n)), { polling: 50 }, nome);
  const bytes = await pagina.evaluate(async (n) => {
    const lista = await Promise.all(window.__baixados);
    return lista.filter(([nomeBaixado]) => nomeBaixado === n).pop()[1];
  }, nome);
  return Buffer.from(bytes);
}

async function esquecerBaixados(pagina) {
  await pagina.evaluate(() => {
    window.__baixados = [];
  });
}

// The site's folder served over HTTP on this machine only (127.0.0.1, a free port).
function servirSite() {
  const TIPOS = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };
  const pasta = path.dirname(SITE);
  const servidor = http.createServer((pedido, resposta) => {
    const nome = path.basename(decodeURIComponent(new URL(pedido.url, 'http://x').pathname)) || 'index.html';
    const arquivo = path.join(pasta, nome);
    if (!fs.existsSync(arquivo)) {
      resposta.writeHead(404).end();
      return;
    }
    resposta.writeHead(200, { 'Content-Type': TIPOS[path.extname(nome)] || 'application/octet-stream' });
    resposta.end(fs.readFileSync(arquivo));
  });
  return new Promise((resolver) => servidor.listen(0, '127.0.0.1', () => resolver({
    endereco: `http://127.0.0.1:${servidor.address().port}/index.html`,
    fechar: () => new Promise((fim) => servidor.close(fim)),
  })));
}

// Chooses a file through the "Abrir Corrida" input and waits for its first view (or a box).
async function carregarNoSite(pagina, arquivo) {
  await pagina.evaluate(() => {
    delete document.getElementById('Browser').dataset.visao;
  });
  const entrada = await pagina.$('#OpenDialog');
  await entrada.uploadFile(arquivo);
  // Polled on a timer: a tab in the background (behind the track screen's window) paints no frames.
  await pagina.waitForFunction(() =>
    document.getElementById('Caixa').open || document.getElementById('Browser').dataset.visao !== undefined, { polling: 50 });
}

// The site's frame shows these page bytes (Windows-1252): its body, element by element, equals the
// page parsed alone.
function quadroMostra(pagina, bytes) {
  return pagina.evaluate((esperado) => {
    const quadro = document.getElementById('Browser').contentDocument;
    const referencia = new DOMParser().parseFromString(esperado, 'text/html');
    const resumo = (documento) => Array.from(documento.body.querySelectorAll('*'), (e) => e.tagName).join(',') +
      '|' + documento.body.textContent;
    return resumo(quadro) === resumo(referencia);
  }, new TextDecoder('windows-1252').decode(bytes));
}

// A PNG drawn on a canvas of the page: a handle on its 2D context, to read its pixels in the page
// (pagina.evaluate((contexto) => ..., handle)); dispose of it when read.
function contextoDaImagem(pagina, png) {
  return pagina.evaluateHandle(async (base64) => {
    const imagem = new Image();
    imagem.src = 'data:image/png;base64,' + base64;
    await imagem.decode();
    const tela = document.createElement('canvas');
    tela.width = imagem.width;
    tela.height = imagem.height;
    const contexto = tela.getContext('2d');
    contexto.drawImage(imagem, 0, 0);
    return contexto;
  }, Buffer.from(png).toString('base64'));
}

module.exports = { RAIZ, SITE, NAVEGADORES, abrirNavegador, abrirSite, abrirInterativa, abrirTelao, carregarNoSite, baixado, esquecerBaixados, servirSite, quadroMostra, contextoDaImagem };
