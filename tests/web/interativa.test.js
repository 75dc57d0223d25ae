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

// A copy of the exporter in a folder of its own: installed somewhere (no build tree above it), or in
// a build tree of the sources (a CMakeCache.txt beside its bin folder) whose web edition is not made.
function exportadorEm(pasta, arvore) {
  const bin = path.join(pasta, 'bin');
  fs.mkdirSync(bin, { recursive: true });
  if (arvore) {
    fs.writeFileSync(path.join(pasta, 'CMakeCache.txt'), '');
  }
  fs.copyFileSync(path.join(BIN, 'gerador-relatorio-cli'), path.join(bin, 'gerador-relatorio-cli'));
  fs.chmodSync(path.join(bin, 'gerador-relatorio-cli'), 0o755);
  return path.join(bin, 'gerador-relatorio-cli');
}

for (const [nome, arvore] of [['instalado', false], ['numa compilação das fontes', true]]) {
  test(`sem a edição web, o exportador ${nome} diz onde a procurou e sai com 1`, () => {
    const exportador = exportadorEm(path.join(TEMP, `sem_web_${arvore}`), arvore);
    const saida = path.join(TEMP, `sem_web_${arvore}`, 'paginas');
    fs.mkdirSync(saida, { recursive: true });
    let erro;
    try {
      execFileSync(exportador, ['exportar', path.join(EXEMPLOS, 'etapa.ini'), '--saida', saida, '--interativa'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, GERADOR_RELATORIO_WEB: path.join(TEMP, 'nada') } });
    } catch (e) {
      erro = e;
    }
    assert.equal(erro?.status, 1);
    assert.match(erro.stderr, /a página interativa precisa da edição web \(interativa\.html\)/);
    assert.match(erro.stderr, new RegExp(path.join(TEMP, 'nada', 'interativa.html').replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
    // The one command that makes it, where there are sources to make it from.
    assert.equal(erro.stderr.includes('Faça-a, na pasta das fontes, com: cmake --preset web && cmake --build --preset web'), arvore);
    // The view pages are written all the same.
    assert.ok(fs.readdirSync(saida).some((nome) => nome.endsWith('.htm')));
  });
}

// From the sources' own build (build/dev/bin), build/web/site is found with no variable set.
test('a compilação das fontes acha a sua edição web sem variável', () => {
  const ambiente = { ...process.env };
  delete ambiente.GERADOR_RELATORIO_WEB;
  const pasta = path.join(TEMP, 'sem_variavel');
  fs.mkdirSync(pasta, { recursive: true });
  const escritos = execFileSync(path.join(BIN, 'gerador-relatorio-cli'),
    ['exportar', path.join(EXEMPLOS, 'etapa.ini'), '--saida', pasta, '--interativa'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: ambiente }).split('\n');
  assert.ok(escritos.includes(path.join(pasta, 'etapa.html')), escritos.join('\n'));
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
