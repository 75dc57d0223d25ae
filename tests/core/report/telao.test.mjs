// The index page as a track screen, from file:// in Chromium and Firefox: the leaderboard of the
// view on show in letters a TV shows from across the room, whole rows only, the rotation through
// the views, the report page one key away, the race an update changed shown first and the warning
// when the data gets old.
//   GR_BIN=build/dev/bin node --test tests/core/report/
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { esperar, estado } from './esperar.mjs';

const require = createRequire(import.meta.url);
const { RAIZ, NAVEGADORES, abrirNavegador } = require('../../apps/web/navegador.js');

const BIN = path.resolve(process.env.GR_BIN || path.join(RAIZ, 'build/dev/bin'));
const CLI = path.join(BIN, 'gerador-relatorio-cli');
const EXEMPLOS = path.join(RAIZ, 'examples');
const ETAPA = fs.readFileSync(path.join(EXEMPLOS, 'etapa.ini'));
// One lap more for the first pilot of the first heat of Semifinal A.
const MAIS_UMA_VOLTA = Buffer.from(ETAPA.toString('latin1').replace('slot_1_laps=26', 'slot_1_laps=27'), 'latin1');
const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-telao-'));

// The qualifying of examples/etapa.ini, read off its [qualifying_N] sections: the faster best lap
// first, as its page ranks them; the gap to the fastest best lap in seconds; the best lap on its lane's colour
// (lane 1 #FF3030, 2 #FFFFFF, 3 #00FF00, 4 #FF9922: the pages' palette).
const TOMADA_ETAPA = [
  ['1', '7', 'Sérgio Falcão', '11', '', '4,9553', 'rgb(0, 255, 0)'],
  ['2', '4', 'Conceição Guimarães', '10', '+0,2289', '5,1842', 'rgb(255, 48, 48)'],
  ['3', '2', 'Márcia Gonçalves', '10', '+0,2970', '5,2523', 'rgb(255, 48, 48)'],
  ['4', '3', 'José Simões', '10', '+0,4941', '5,4494', 'rgb(255, 255, 255)'],
  ['5', '10', 'André Assunção', '10', '+0,7201', '5,6754', 'rgb(255, 48, 48)'],
  ['6', '1', 'João Araújo', '9', '+0,7780', '5,7333', 'rgb(255, 153, 34)'],
  ['7', '8', 'Fábio Conceição', '10', '+0,7812', '5,7365', 'rgb(255, 255, 255)'],
  ['8', '6', 'Lúcia Brandão', '9', '+0,8577', '5,8130', 'rgb(255, 48, 48)'],
  ['9', '9', 'Inês Fróes', '9', '+0,8861', '5,8414', 'rgb(255, 48, 48)'],
  ['10', '5', 'Antônio Magalhães', '9', '+0,9097', '5,8650', 'rgb(255, 48, 48)'],
];

function exportar(nome, arquivo) {
  const dir = fs.mkdtempSync(path.join(pasta, nome + '-'));
  const saida = path.join(dir, 'saida');
  execFileSync(CLI, ['exportar', arquivo, '--saida', saida, '--indice'], { stdio: 'pipe' });
  return saida;
}


// The leaderboard as the page draws it, measured from the page itself.
function placar(pagina) {
  return pagina.evaluate(() => {
    // What the rows show through: below the column titles, which stay on top.
    const caixa = document.getElementById('linhas').getBoundingClientRect();
    const janela = { top: document.querySelector('#classificacao th').getBoundingClientRect().bottom, bottom: caixa.bottom };
    const linhas = [...document.querySelectorAll('#classificacao tbody tr')];
    const celula = linhas.length ? linhas[0].querySelector('.piloto') : null;
    const faixa = document.createRange();
    if (celula) faixa.selectNodeContents(celula);
    const cabecalho = document.querySelector('#classificacao th');
    return {
      linhas: linhas.map((l) => [...l.cells].map((c) => c.textContent)),
      cores: linhas.map((l) => getComputedStyle(l.querySelector('.melhor span')).backgroundColor),
      fonte: celula ? parseFloat(getComputedStyle(celula).fontSize) : 0,
      fonteCabecalho: parseFloat(getComputedStyle(cabecalho).fontSize),
      alturaTexto: celula ? faixa.getBoundingClientRect().height : 0,
      largura: document.getElementById('classificacao').getBoundingClientRect().width / window.innerWidth,
      // Each row is whole on the screen or not on it at all.
      cortadas: linhas.map((l, i) => [i, l.getBoundingClientRect()]).filter(([, r]) =>
        r.bottom > janela.top + 0.5 && r.top < janela.bottom - 0.5 && (r.top < janela.top - 0.5 || r.bottom > janela.bottom + 0.5))
        .map(([i]) => i),
      inteiras: linhas.filter((l) => {
        const r = l.getBoundingClientRect();
        return r.top >= janela.top - 0.5 && r.bottom <= janela.bottom + 0.5;
      }).length,
      fundoDaJanela: janela.bottom,
      altura: window.innerHeight,
      visivel: !document.getElementById('placar').hidden,
      estado: GR_VISOR.estado(),
    };
  });
}

after(() => fs.rmSync(pasta, { recursive: true, force: true }));

for (const tipo of NAVEGADORES) {
  describe(`telão do index.htm (${tipo})`, () => {
    let navegador;

    before(async () => {
      navegador = await abrirNavegador(tipo);
    });

    after(async () => {
      await navegador?.close();
    });

    async function abrir(url, largura, altura) {
      const pagina = await navegador.newPage();
      const erros = [];
      pagina.on('pageerror', (e) => erros.push(String(e)));
      await pagina.setViewport({ width: largura, height: altura });
      await pagina.goto(url);
      await esperar(() => pagina.evaluate(() => !!window.GR_VISOR && GR_VISOR.estado().pagina !== ''));
      pagina.erros = erros;
      return pagina;
    }

    test('a classificação em 1920×1080: letras de 28 px ou mais, a largura toda, linhas inteiras; P mostra a página', async () => {
      const dir = fs.mkdtempSync(path.join(pasta, 'etapa-'));
      fs.writeFileSync(path.join(dir, 'etapa.ini'), ETAPA);
      const saida = exportar('etapa', path.join(dir, 'etapa.ini'));
      const pagina = await abrir(pathToFileURL(path.join(saida, 'index.htm')).href + '#visao=etapa_Tomada.htm', 1920, 1080);
      await esperar(async () => (await estado(pagina)).pagina === 'etapa_Tomada.htm' && (await placar(pagina)).linhas.length > 0);
      const m = await placar(pagina);
      assert.deepEqual(m.linhas, TOMADA_ETAPA.map((l) => l.slice(0, 6)));
      assert.deepEqual(m.cores, TOMADA_ETAPA.map((l) => l[6]));
      assert.ok(m.fonte >= 28 && m.fonteCabecalho >= 28 && m.alturaTexto >= 28,
        `texto de ${m.fonte} px (${m.alturaTexto} px de altura), títulos de ${m.fonteCabecalho} px`);
      assert.ok(m.largura >= 0.98, `tabela com ${m.largura} da largura`);
      assert.deepEqual(m.cortadas, []);
      assert.equal(m.inteiras, TOMADA_ETAPA.length);
      assert.equal((await estado(pagina)).placar, true);
      // Every view keeps its link.
      const links = await pagina.$$eval('#visoes a', (as) => as.map((a) => [a.textContent, a.getAttribute('href')]));
      assert.deepEqual(links, [['Final', 'etapa_Final.htm'], ['Geral (Semis)', 'etapa_Geral%28Semis%29.htm'],
        ['Semifinal A', 'etapa_Semifinal%20A.htm'], ['Semifinal B', 'etapa_Semifinal%20B.htm'], ['Tomada', 'etapa_Tomada.htm']]);
      // The report page one key away, and back.
      await pagina.keyboard.press('p');
      await esperar(async () => !(await estado(pagina)).placar);
      assert.equal(await pagina.evaluate(() => GR_VISOR.documento().body.textContent.includes('Sérgio Falcão') &&
        getComputedStyle(document.querySelector('#quadro iframe')).visibility), 'visible');
      assert.equal((await placar(pagina)).visivel, false);
      assert.match(pagina.url(), /pagina=1/);
      await pagina.keyboard.press('p');
      await esperar(async () => (await estado(pagina)).placar);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });

    test('mais linhas que cabem: só linhas inteiras, uma a uma até a última; roda para a visão seguinte', async () => {
      const saida = exportar('grande', path.join(EXEMPLOS, 'grande.ini'));
      const endereco = pathToFileURL(path.join(saida, 'index.htm')).href;
      const pagina = await abrir(endereco + '#visao=grande_Tomada.htm&pausa=0.05&rolar=4000', 1280, 720);
      const inicio = await esperar(async () => {
        const m = await placar(pagina);
        const e = await estado(pagina);
        return e.pagina === 'grande_Tomada.htm' && e.classificacao && e.classificacao.cabem > 0 ? m : null;
      });
      const total = inicio.linhas.length;
      const cabem = (await estado(pagina)).classificacao.cabem;
      assert.ok(cabem >= 5 && cabem < total, `${cabem} de ${total} linhas cabem`);
      // Each stop of the scroll: a whole row at the top, none cut at the bottom, down to the last.
      const vistas = new Set();
      await esperar(async () => {
        const m = await placar(pagina);
        const e = m.estado;
        if (e.classificacao.estado === 'pausa') {
          assert.deepEqual(m.cortadas, [], `parada na linha ${e.classificacao.primeira}: ${JSON.stringify(m)}`);
          assert.equal(m.inteiras, cabem, JSON.stringify(m));
          vistas.add(e.classificacao.primeira);
        }
        return e.classificacao.fimVisto;
      }, 60000, 20);
      // A stop lasts 50 ms, shorter than a look on a busy machine: the looks above check the stops
      // they caught; the page's own log of its stops gives every one of them, the last included.
      assert.ok(vistas.size > 0, 'nenhuma parada vista');
      // Then back to the top.
      const paradas = await esperar(async () => {
        const feitas = await pagina.evaluate(() => GR_VISOR.paradas.filter((p) => p.placar));
        return feitas.length > total - cabem ? feitas : null;
      });
      assert.deepEqual(paradas.slice(0, total - cabem + 1).map((p) => p.linha),
        [...Array(total - cabem).keys()].map((i) => i + 1).concat([0]));
      // Each stop with its row at the top of the window, to the pixel.
      const topos = await pagina.evaluate(() => {
        const linhas = [...document.querySelectorAll('#classificacao tbody tr')];
        return linhas.map((l) => l.offsetTop - linhas[0].offsetTop);
      });
      for (const parada of paradas.slice(0, total - cabem + 1)) {
        assert.equal(parada.rolagem, topos[parada.linha], JSON.stringify(parada));
      }

      // The rotation: the view after Tomada in the buttons' order is the first one.
      const ordem = await pagina.$$eval('#visoes a', (as) => as.map((a) => a.getAttribute('href')));
      const depois = ordem[(ordem.indexOf('grande_Tomada.htm') + 1) % ordem.length];
      await pagina.evaluate(() => { location.hash += '&rodar=0.5'; });
      await esperar(async () => (await estado(pagina)).pagina === depois);
      assert.equal(await pagina.$eval('#bt-rodar', (b) => b.textContent), 'Rodando a cada 0.5 s');
      // Zoom: the letters grow with it.
      const antes = (await placar(pagina)).fonte;
      await pagina.keyboard.press('+');
      await esperar(async () => (await placar(pagina)).fonte > antes * 1.05);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });

    test('acompanhando: a corrida que mudou primeiro, "atualizado às" e o aviso de dados antigos', async () => {
      const dir = fs.mkdtempSync(path.join(pasta, 'vivo-'));
      const corrida = path.join(dir, 'etapa.ini');
      const saida = path.join(dir, 'saida');
      fs.writeFileSync(corrida, ETAPA);
      const processo = spawn(CLI, ['acompanhar', corrida, '--saida', saida, '--indice']);
      let linhas = '';
      processo.stdout.on('data', (d) => { linhas += d; });
      try {
        await esperar(() => linhas.split('\n').length > 1);
        const pagina = await abrir(pathToFileURL(path.join(saida, 'index.htm')).href +
          '#visao=etapa_Tomada.htm&intervalo=0.3', 1920, 1080);
        assert.match(await pagina.$eval('#atualizado', (e) => e.textContent), /^atualizado às \d\d:\d\d:\d\d$/);
        const antes = await estado(pagina);
        fs.writeFileSync(corrida + '.tmp', MAIS_UMA_VOLTA);
        fs.renameSync(corrida + '.tmp', corrida);
        const depois = await esperar(async () => {
          const e = await estado(pagina);
          return e.versao !== antes.versao && e.pagina === 'etapa_Semifinal%20A.htm' && e.placar ? e : null;
        });
        assert.equal(depois.atual, 2);
        // André Assunção (10) drove that lap: 27 + 25 + 27 + 26 = 105 laps, ahead of Lúcia Brandão
        // (104) now; the leader Conceição Guimarães drove 29 + 31 + 31 + 30 = 121.
        await esperar(async () => (await placar(pagina)).linhas.length === 5);
        assert.deepEqual((await placar(pagina)).linhas, [
          ['1', '4', 'Conceição Guimarães', '121', '', '5,0057'],
          ['2', '3', 'José Simões', '111', '-10', '5,4189'],
          ['3', '10', 'André Assunção', '105', '-16', '5,6516'],
          ['4', '6', 'Lúcia Brandão', '104', '-17', '5,7667'],
          ['5', '9', 'Inês Fróes', '103', '-18', '5,7674'],
        ]);
        // No update for a while: the data may be old.
        await pagina.evaluate(() => { location.hash += '&velho=0.02'; });
        await esperar(() => pagina.$eval('#aviso', (e) => !e.hidden), 20000);
        assert.match(await pagina.$eval('#aviso', (e) => e.textContent), /os dados podem estar desatualizados$/);
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      } finally {
        processo.kill('SIGTERM');
      }
    });
  });
}
