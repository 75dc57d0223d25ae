// The one-file interactive report (exportar --interativa): the web edition with the event inside,
// opened from file:// in Chromium and in Firefox, straight on the event's first view with no file
// chosen; every view button shows its page, and no request leaves the page.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, describe, before, after } = require('node:test');
const { BIN, EXEMPLOS, RAIZ, GeradorRelatorio, pastaTemporaria } = require('./comum.js');
const { abrirNavegador, abrirInterativa, quadroMostra } = require('./navegador.js');

const TEMP = pastaTemporaria('gr-interativa-');
const WEB = path.join(RAIZ, 'build/web/site');

// The exporter with --interativa --embutida: the interactive page and the pages its frame shows.
function exportarInterativa(arquivo, pasta, ambiente = { GERADOR_RELATORIO_WEB: WEB }) {
  fs.mkdirSync(pasta, { recursive: true });
  return execFileSync(path.join(BIN, 'gerador-relatorio-cli'),
    ['exportar', arquivo, '--saida', pasta, '--interativa', '--embutida', '--analise'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ...ambiente } })
    .split('\n').filter((linha) => linha !== '');
}

// The event's file name takes a character a script element must not see raw, and one above U+FFFF.
const GRANDE = path.join(TEMP, 'grande <!--<script> 🏁.ini');
fs.copyFileSync(path.join(EXEMPLOS, 'grande.ini'), GRANDE);
const ESCRITOS = exportarInterativa(GRANDE, path.join(TEMP, 'grande'));
const INTERATIVA = path.join(TEMP, 'grande', 'grande <!--<script> 🏁.html');
// [button title, view, page written by the exporter], in button order.
const PAGINAS = ESCRITOS.filter((escrito) => escrito.endsWith('.htm'));

test('o exportador grava a página interativa depois das páginas, abaixo de 2 MB', () => {
  assert.deepEqual(ESCRITOS.slice(PAGINAS.length), [INTERATIVA]);
  assert.ok(PAGINAS.length > 1);
  const tamanho = fs.statSync(INTERATIVA).size;
  assert.ok(tamanho < 2 * 1024 * 1024, `${tamanho} bytes`);
});

test('sem a edição web, o exportador diz onde a procurou e sai com 1', () => {
  let erro;
  try {
    exportarInterativa(path.join(EXEMPLOS, 'etapa.ini'), path.join(TEMP, 'sem_web'),
      { GERADOR_RELATORIO_WEB: path.join(TEMP, 'nada') });
  } catch (e) {
    erro = e;
  }
  assert.equal(erro?.status, 1);
  assert.match(erro.stderr, /a página interativa precisa da edição web \(interativa\.html\)/);
  assert.match(erro.stderr, new RegExp(path.join(TEMP, 'nada', 'interativa.html').replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
  // The view pages are written all the same.
  assert.ok(fs.readdirSync(path.join(TEMP, 'sem_web')).some((nome) => nome.endsWith('.htm')));
});

test('a interface JavaScript faz a mesma página que o exportador', async () => {
  const gerador = await GeradorRelatorio();
  const modelo = fs.readFileSync(path.join(WEB, 'interativa.html'));
  const pagina = gerador.paginaInterativa(modelo, fs.readFileSync(GRANDE), path.basename(GRANDE));
  assert.ok(Buffer.from(pagina).equals(fs.readFileSync(INTERATIVA)));
  // A page already filled has no slot left.
  assert.equal(gerador.paginaInterativa(pagina, new Uint8Array(1), 'a.ini'), null);
});

for (const [nome, abrir] of [['Chromium', () => abrirNavegador('chromium')], ['Firefox', () => abrirNavegador('firefox')]]) {
  describe(`a página interativa no ${nome}`, () => {
    let navegador;
    let pagina;
    before(async () => {
      navegador = await abrir();
      pagina = await abrirInterativa(navegador, INTERATIVA);
    });
    after(async () => {
      await navegador?.close();
    });


    test('abre na primeira visão do evento, sem arquivo escolhido', async () => {
      assert.equal(await pagina.$eval('#Caixa', (caixa) => caixa.open), false);
      assert.equal(await pagina.$eval('#OpenDialog', (entrada) => entrada.value), '');
      const primeira = await pagina.$eval('#Painel_Auxiliar button', (b) => b.dataset.visao);
      assert.equal(await pagina.$eval('#Browser', (quadro) => quadro.dataset.visao), primeira);
      assert.ok(await quadroMostra(pagina, fs.readFileSync(PAGINAS[0])));
      assert.equal(await pagina.$eval('#BT_Baixar', (b) => b.disabled), false);
    });

    // grande.ini opens on its general standings of the finals.
    test('mostra o resumo da noite sobre a geral e oferece os cartões', async () => {
      assert.equal(await pagina.$eval('#Browser', (quadro) => quadro.dataset.visao), '-4');
      const pasta = path.join(TEMP, 'resumo');
      fs.mkdirSync(pasta, { recursive: true });
      execFileSync(path.join(BIN, 'gerador-relatorio-cli'), ['exportar', GRANDE, '--saida', pasta, '--resumo'], { stdio: 'ignore' });
      const esperado = fs.readFileSync(path.join(pasta, 'grande <!--<script> 🏁_resumo.txt'), 'utf8').trimEnd();
      assert.ok(esperado.startsWith('Grande Prêmio de Fim de Ano (20/12/2026): Vinícius Araújo venceu a Final A'));
      assert.equal(await pagina.$eval('#Resumo', (r) => r.hidden), false);
      assert.equal(await pagina.$eval('#TX_Resumo', (p) => p.textContent), esperado);
      assert.equal(await pagina.$eval('#BT_Cartoes', (b) => b.disabled), false);
    });

    test('cada botão mostra a página da sua visão, e nada sai da página', async () => {
      const visoes = await pagina.$$eval('#Painel_Auxiliar button', (bs) => bs.map((b) => b.dataset.visao));
      assert.equal(visoes.length, PAGINAS.length);
      for (const [i, visao] of visoes.entries()) {
        await pagina.evaluate((v) => document.querySelector(`#Painel_Auxiliar button[data-visao="${v}"]`).click(), visao);
        await pagina.waitForFunction((v) => document.getElementById('Browser').dataset.visao === v, {}, visao);
        assert.ok(await quadroMostra(pagina, fs.readFileSync(PAGINAS[i])), `visão ${visao}`);
      }
      assert.ok(pagina.pedidos.length > 0); // the page itself: requests are seen
      const externos = pagina.pedidos.filter((url) => !/^(file|data|blob|about):/.test(url));
      assert.deepEqual(externos, []);
    });
  });
}
