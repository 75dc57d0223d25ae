// The one-file interactive report (exportar --interativa): the web edition with the event inside,
// opened from file:// in Chromium and in Firefox, straight on the event's first view with no file
// chosen, alone in a folder: every control answers and no other file is asked for.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, describe, before, after } = require('node:test');
const { BIN, EXEMPLOS, RAIZ, GeradorRelatorio, lerZip, pastaTemporaria } = require('./comum.js');
const { abrirNavegador, abrirInterativa, abrirTelao, baixado, quadroMostra } = require('./navegador.js');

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

// Alone in an empty folder, as a page received by e-mail: every control of the page answers, and
// nothing but the page itself is asked for (no other file, not even one beside it).
const TELAS = [['na mesa', { width: 1280, height: 800 }],
  ['num telefone de 390×844', { width: 390, height: 844, isMobile: true, hasTouch: true }]];
const ETAPA_CAMPEONATO = path.join(RAIZ, 'tests/core/championship/data/temporada/etapa1.ini');
const proprios = (pedidos, endereco) => pedidos.filter((url) => url !== endereco && !/^(data|blob|about):/.test(url));

for (const [nome, tipo] of [['Chromium', 'chromium'], ['Firefox', 'firefox']]) {
  for (const [tela, viewport] of TELAS) {
    describe(`a página interativa sozinha numa pasta, no ${nome}, ${tela}`, () => {
      const telefone = viewport.width < 700;
      const pasta = fs.mkdtempSync(path.join(TEMP, 'sozinha-'));
      const arquivo = path.join(pasta, path.basename(INTERATIVA));
      fs.copyFileSync(INTERATIVA, arquivo);
      const endereco = new URL('file://' + arquivo).href;
      let navegador;
      let pagina;
      before(async () => {
        navegador = await abrirNavegador(tipo);
        pagina = await abrirInterativa(navegador, arquivo, viewport);
      });
      after(async () => {
        await navegador?.close();
      });

      // A touch on the phone, a click on the desk.
      const tocar = (seletor) => (telefone ? pagina.tap(seletor) : pagina.click(seletor));

      // A command: on the phone it sits behind "☰ Menu", which folds again once it is used.
      async function comando(id) {
        if (telefone) {
          await tocar('#BT_Menu');
          await pagina.waitForFunction(() => document.getElementById('Comandos').classList.contains('aberto'));
        }
        await tocar(`#${id}`);
        if (telefone) {
          await pagina.waitForFunction(() => !document.getElementById('Comandos').classList.contains('aberto'));
        }
      }

      async function mostrarVisao(visao) {
        if (telefone) {
          await pagina.select('#CB_Visoes', visao);
        } else {
          await pagina.click(`#Painel_Auxiliar button[data-visao="${visao}"]`);
        }
        await pagina.waitForFunction((v) => document.getElementById('Browser').dataset.visao === v, {}, visao);
      }

      test('abre na primeira visão do evento, sem arquivo escolhido', async () => {
        assert.equal(await pagina.$eval('#Caixa', (caixa) => caixa.open), false);
        assert.equal(await pagina.$eval('#OpenDialog', (entrada) => entrada.value), '');
        const primeira = await pagina.$eval('#Painel_Auxiliar button', (b) => b.dataset.visao);
        assert.equal(await pagina.$eval('#Browser', (quadro) => quadro.dataset.visao), primeira);
        assert.ok(await quadroMostra(pagina, fs.readFileSync(PAGINAS[0])));
      });

      // grande.ini opens on its general standings of the finals; the cards' zip writer is inside.
      test('mostra o resumo da noite sobre a geral e oferece os cartões', async () => {
        assert.equal(await pagina.$eval('#Browser', (quadro) => quadro.dataset.visao), '-4');
        const resumo = path.join(TEMP, 'resumo');
        fs.mkdirSync(resumo, { recursive: true });
        execFileSync(path.join(BIN, 'gerador-relatorio-cli'), ['exportar', GRANDE, '--saida', resumo, '--resumo'], { stdio: 'ignore' });
        const esperado = fs.readFileSync(path.join(resumo, 'grande <!--<script> 🏁_resumo.txt'), 'utf8').trimEnd();
        assert.ok(esperado.startsWith('Grande Prêmio de Fim de Ano (20/12/2026): Vinícius Araújo venceu a Final A'));
        assert.equal(await pagina.$eval('#Resumo', (r) => !r.hidden && r.getBoundingClientRect().height > 0), true);
        assert.equal(await pagina.$eval('#TX_Resumo', (p) => p.textContent), esperado);
        assert.equal(await pagina.$eval('#BT_Cartoes', (b) => b.disabled), false);
        assert.equal(await pagina.evaluate(() => typeof fflate.zipSync), 'function');
      });

      test('cada visão escolhida mostra a sua página', async () => {
        const visoes = await pagina.$$eval('#Painel_Auxiliar button', (bs) => bs.map((b) => b.dataset.visao));
        assert.equal(visoes.length, PAGINAS.length);
        for (const [i, visao] of visoes.entries()) {
          await mostrarVisao(visao);
          assert.ok(await quadroMostra(pagina, fs.readFileSync(PAGINAS[i])), `visão ${visao}`);
        }
        await mostrarVisao(visoes[0]);
      });

      test('as opções redesenham a página, e as baixas saem com o que está na tela', async () => {
        if (telefone) {
          await tocar('#BT_Menu');
        }
        const antes = await pagina.$eval('#Browser', (q) => q.contentDocument.body.innerHTML);
        await tocar('#CK_Volta');
        await pagina.waitForFunction((a) => document.getElementById('Browser').contentDocument.body.innerHTML !== a, {}, antes);
        await tocar('#CK_Volta');
        await pagina.waitForFunction((a) => document.getElementById('Browser').contentDocument.body.innerHTML === a, {}, antes);
        if (telefone) {
          await tocar('#BT_Menu');
        }
        await comando('BT_Baixar');
        const baixada = new TextDecoder('windows-1252').decode(await baixado(pagina, path.basename(PAGINAS[0])));
        assert.match(baixada, /Grande Prêmio de Fim de Ano/);
        await comando('BT_Dados');
        assert.ok((await baixado(pagina, path.basename(PAGINAS[0]).replace(/\.htm$/, '.csv'))).length > 0);
        assert.equal(JSON.parse(await baixado(pagina, 'grande <!--<script> 🏁.json')).evento.nome.length > 0, true);
        await comando('BT_Tudo');
        const tudo = lerZip(await baixado(pagina, 'grande <!--<script> 🏁.zip')).map(([nome]) => nome);
        assert.deepEqual(tudo.filter((nome) => nome.endsWith('.htm')), PAGINAS.map((p) => path.basename(p)));
        await comando('BT_Imagem');
        const png = await baixado(pagina, path.basename(PAGINAS[0]).replace(/\.htm$/, '.png'));
        assert.equal(png.subarray(1, 4).toString(), 'PNG');
      });

      test('"Imprimir" chega ao diálogo do navegador', async () => {
        await pagina.evaluate(() => {
          const quadro = document.getElementById('Browser');
          quadro.contentWindow.print = () => {
            quadro.dataset.impresso = 'sim';
          };
        });
        await comando('BT_Imprimir');
        await pagina.waitForFunction(() => document.getElementById('Browser').dataset.impresso === 'sim');
        assert.match(await pagina.$eval('#Browser', (q) => q.dataset.folha), /^(retrato|paisagem)$/);
      });

      test('o "Telão" abre com a classificação da visão e a página no "P"', async () => {
        const telao = await abrirTelao(navegador, () => comando('BT_Telao'));
        telao.pedidos = [];
        telao.on('request', (pedido) => telao.pedidos.push(pedido.url()));
        assert.ok(await telao.$$eval('#classificacao tbody tr', (ls) => ls.length) > 0);
        await telao.keyboard.press('p');
        await telao.waitForFunction(() => {
          const quadro = document.getElementById('Pagina_Telao');
          return !quadro.hidden && quadro.contentDocument?.body?.textContent.includes('Tomada');
        }, { polling: 50 });
        assert.deepEqual(proprios(telao.pedidos, endereco), []);
        await telao.close();
      });

      test('o "Campeonato" faz a página da temporada e a dos pilotos', async () => {
        await comando('BT_Campeonato');
        await pagina.waitForFunction(() => document.getElementById('Form_Campeonato').open);
        await (await pagina.$('#AddDialog')).uploadFile(ETAPA_CAMPEONATO);
        await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 1);
        await pagina.evaluate(() => {
          document.getElementById('CK_Pilotos').checked = true;
        });
        await tocar('#BT_Campeonato_OK');
        await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato !== undefined);
        assert.match(await pagina.$eval('#Browser', (q) => q.contentDocument.body.textContent), /Campeonato/);
        await comando('BT_Pilotos');
        const pilotos = lerZip(await baixado(pagina, 'pilotos.zip')).map(([nome]) => nome);
        assert.equal(pilotos[0], 'campeonato.htm');
        assert.ok(pilotos.length > 1 && pilotos.slice(1).every((nome) => nome.startsWith('pilotos/')), pilotos.join());
      });

      test('nada além da própria página é pedido', async () => {
        if (tipo === 'chromium') {
          assert.ok(pagina.pedidos.includes(endereco), 'os pedidos da página são vistos');
        }
        assert.deepEqual(proprios(pagina.pedidos, endereco), []);
        assert.deepEqual(await pagina.evaluate(() => window.__falhas), []);
      });
    });
  }
}
