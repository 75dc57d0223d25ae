// The hosted site and another site side by side on this machine (two ports of 127.0.0.1, two
// origins): a page of the other origin that opens the site and posts to it gets nothing run, the
// track screen's window has no address it could open, and a report page shown on the track screen
// runs no script and fetches nothing from the other origin.
'use strict';
const assert = require('node:assert/strict');
const http = require('node:http');
const path = require('node:path');
const { describe, test, before, after } = require('node:test');
const { EXEMPLOS } = require('./comum.js');
const { NAVEGADORES, abrirNavegador, abrirTelao, carregarNoSite, servirSite } = require('./navegador.js');

// The other origin: its page, a script of its own, and every request it receives.
function servirOutraOrigem() {
  const pedidos = [];
  const servidor = http.createServer((pedido, resposta) => {
    pedidos.push(pedido.url);
    if (pedido.url === '/outra.html') {
      resposta.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      resposta.end('<!DOCTYPE html><meta charset="utf-8"><button id="abrir">abrir</button><script>' +
        "document.getElementById('abrir').onclick = () => { window.site = window.open(document.body.dataset.alvo, 'site'); };" +
        '</script>');
    } else {
      resposta.writeHead(200, { 'Content-Type': 'text/javascript' });
      resposta.end('window.top.document.body.dataset.correu = "sim";');
    }
  });
  return new Promise((resolver) => servidor.listen(0, '127.0.0.1', () => resolver({
    origem: `http://127.0.0.1:${servidor.address().port}`,
    pedidos,
    fechar: () => new Promise((fim) => servidor.close(fim)),
  })));
}

// A report page as another origin would like it shown: scripts inline, from its own origin and in
// a handler, each of which would mark the page that holds it, or the window above it.
function paginaHostil(origem) {
  return `<html><body><p id="hostil">página</p><script>window.__correu = 1; parent.document.body.dataset.correu = "sim";</script>` +
    `<script src="${origem}/mal.js"></script><img src="${origem}/img.png" onerror="parent.document.body.dataset.correu='sim'">` +
    `</body></html>`;
}

for (const tipo of NAVEGADORES) {
  describe(`duas origens no ${tipo}`, () => {
    let navegador;
    let site;
    let outra;
    before(async () => {
      navegador = await abrirNavegador(tipo);
      site = await servirSite();
      outra = await servirOutraOrigem();
    });
    after(async () => {
      await navegador?.close();
      await site?.fechar();
      await outra?.fechar();
    });

    test('uma página de outra origem que abre o site e lhe manda mensagens não faz nada correr nele', async () => {
      const atacante = await navegador.newPage();
      await atacante.goto(`${outra.origem}/outra.html`);
      await atacante.evaluate((alvo) => { document.body.dataset.alvo = alvo; }, site.endereco);
      const abertas = new Set(navegador.targets());
      const alvo = navegador.waitForTarget((t) => t.type() === 'page' && !abertas.has(t));
      await atacante.click('#abrir');
      const pagina = await (await alvo).page();
      await pagina.waitForFunction(() => document.getElementById('TX_Versao')?.textContent !== '', { polling: 50 });
      await carregarNoSite(pagina, path.join(EXEMPLOS, 'etapa.ini'));
      const telao = await abrirTelao(navegador, () => pagina.click('#BT_Telao'));
      const visao = await pagina.$eval('#Browser', (q) => q.dataset.visao);
      await telao.waitForFunction((v) => document.body.dataset.visao === v, { polling: 50 }, visao);
      // The site's page sees the other page's last message, so every one before it was dispatched.
      await pagina.evaluate(() => window.addEventListener('message', (e) => {
        if (e.data === 'fim') document.body.dataset.fim = 'sim';
      }));
      await atacante.evaluate((hostil) => {
        for (const dados of [{ tipo: 'telao-pronto' }, { tipo: 'telao-visao', visao: -1 },
          { tipo: 'telao', visao: 0, visoes: [0], evento: 'x', titulo: 'x', linhas: [], pagina: hostil }]) {
          window.site.postMessage(dados, '*');
        }
        window.site.postMessage('fim', '*');
      }, paginaHostil(outra.origem));
      await pagina.waitForFunction(() => document.body.dataset.fim === 'sim', { polling: 50 });
      // The track screen, shown the next view by the site, still takes only the site's word.
      await pagina.evaluate(() => document.querySelectorAll('#Painel_Auxiliar button')[1].click());
      const segunda = await pagina.$eval('#Browser', (q) => q.dataset.visao);
      await telao.waitForFunction((v) => document.body.dataset.visao === v, { polling: 50 }, segunda);
      assert.equal(await pagina.evaluate(() => document.body.dataset.correu), undefined);
      assert.equal(await telao.evaluate(() => document.body.dataset.correu), undefined);
      // The track screen's window is written by the page: the site has no such file to open.
      const semTelao = await fetch(new URL('telao.html', site.endereco));
      assert.equal(semTelao.status, 404);
      await telao.close();
      await pagina.close();
      await atacante.close();
    });

    test('a página do relatório no telão não roda script nem busca nada de outra origem', async () => {
      const pagina = await navegador.newPage();
      await pagina.goto(site.endereco);
      await pagina.waitForFunction(() => document.getElementById('TX_Versao').textContent !== '', { polling: 50 });
      await carregarNoSite(pagina, path.join(EXEMPLOS, 'etapa.ini'));
      // The page made for the view, as if a race file could have put markup into it.
      await pagina.evaluate((hostil) => {
        const J = window.Janela;
        const gerador = J.gerador();
        const bytes = Uint8Array.from(hostil, (c) => c.charCodeAt(0));
        J.gerador = () => new Proxy(gerador, {
          get: (alvo, nome) => (nome === 'pagina' ? () => bytes : alvo[nome].bind(alvo)),
        });
      }, paginaHostil(outra.origem));
      const telao = await abrirTelao(navegador, () => pagina.click('#BT_Telao'));
      await telao.keyboard.press('p');
      await telao.waitForFunction(() => !document.getElementById('Pagina_Telao').hidden &&
        document.getElementById('Pagina_Telao').contentDocument?.getElementById('hostil') !== null, { polling: 50 });
      assert.equal(await telao.evaluate(() => [document.body.dataset.correu,
        document.getElementById('Pagina_Telao').contentWindow.__correu]).then(JSON.stringify), '[null,null]');
      assert.deepEqual(outra.pedidos.filter((url) => !['/outra.html', '/favicon.ico'].includes(url)), []);
      await telao.close();
      await pagina.close();
    });
  });
}
