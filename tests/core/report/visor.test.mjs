// The viewer of index.htm in headless Chromium, from file:// and from a web server: it follows the
// updates of `acompanhar`, turns through the views and scrolls tall pages by whole rows.
//   GR_BIN=build/dev/bin node --test tests/core/report/
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { esperar, estado } from './esperar.mjs';

const BIN = path.resolve(process.env.GR_BIN || 'build/dev/bin');
const CHROMIUM = process.env.GR_CHROMIUM || '/usr/bin/chromium';
const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-visor-'));
let navegador;

// 4 lanes, two semi-finals of 12 pilots (12 heats each) and two finals of 4 (4 heats each): 32 heats.
function versao(baterias) {
  return execFileSync(path.join(BIN, 'gerador-evento'), ['-', '--fendas', '4', '--pilotos', '24', '--semifinais', '2',
    '--finais', '2', '--pilotos-por-final', '4', '--semente', '12', '--nome', 'Copa do Telão', '--baterias',
    String(baterias)]);
}

// A new version saved beside the race file and renamed over it.
function salvar(arquivo, bytes) {
  fs.writeFileSync(arquivo + '.tmp', bytes);
  fs.renameSync(arquivo + '.tmp', arquivo);
}

function exportar(nome, baterias) {
  const dir = fs.mkdtempSync(path.join(pasta, nome + '-'));
  fs.writeFileSync(path.join(dir, 'copa.ini'), versao(baterias));
  fs.mkdirSync(path.join(dir, 'saida'));
  execFileSync(path.join(BIN, 'gerador-relatorio-cli'), ['exportar', path.join(dir, 'copa.ini'), '--saida',
    path.join(dir, 'saida'), '--indice'], { stdio: 'pipe' });
  return path.join(dir, 'saida');
}

async function abrir(url, largura = 1280, altura = 800) {
  const pagina = await navegador.newPage();
  const erros = [];
  pagina.on('pageerror', (e) => erros.push(e.message));
  await pagina.setViewport({ width: largura, height: altura });
  await pagina.goto(url);
  await esperar(() => pagina.evaluate(() => window.GR_VISOR && GR_VISOR.estado().pagina !== ''));
  pagina.erros = erros;
  return pagina;
}

const textoDoQuadro = (pagina) => pagina.evaluate(() => GR_VISOR.documento().body.innerText);

// What Chromium shows of the page file opened by itself: the frame must show the same.
async function textoDoArquivo(arquivo) {
  const pagina = await navegador.newPage();
  await pagina.goto(pathToFileURL(arquivo).href);
  const texto = await pagina.evaluate(() => document.body.innerText);
  await pagina.close();
  return texto;
}

before(async () => {
  navegador = await puppeteer.launch({ executablePath: CHROMIUM, headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'] });
});

after(async () => {
  await navegador?.close();
  fs.rmSync(pasta, { recursive: true, force: true });
});

// acompanhar over a growing file; the viewer from file:// and from a web server.
for (const via of ['file', 'http']) {
  test(`recarrega a página escolhida a cada atualização (${via})`, async () => {
    const dir = fs.mkdtempSync(path.join(pasta, via + '-'));
    const corrida = path.join(dir, 'copa.ini');
    const saida = path.join(dir, 'saida');
    fs.mkdirSync(saida);
    fs.writeFileSync(corrida, versao(20));
    const processo = spawn(path.join(BIN, 'gerador-relatorio-cli'), ['acompanhar', corrida, '--saida', saida, '--indice']);
    let linhas = '';
    processo.stdout.on('data', (d) => { linhas += d; });
    let servidor;
    try {
      await esperar(() => linhas.split('\n').length > 1);
      let base = pathToFileURL(saida).href + '/';
      if (via === 'http') {
        servidor = http.createServer((pedido, resposta) => {
          const arquivo = path.join(saida, decodeURIComponent(new URL(pedido.url, 'http://x').pathname));
          fs.readFile(arquivo, (erro, bytes) => {
            resposta.writeHead(erro ? 404 : 200, { 'Cache-Control': 'max-age=3600' });
            resposta.end(erro ? '' : bytes);
          });
        });
        await new Promise((r) => servidor.listen(0, '127.0.0.1', r));
        base = `http://127.0.0.1:${servidor.address().port}/`;
      }
      const pagina = await abrir(base + 'index.htm#intervalo=0.3');
      const links = await pagina.$$eval('#visoes a', (as) => as.map((a) => [a.textContent, a.getAttribute('href')]));
      assert.deepEqual(links.map((l) => l[0]), ['Geral', 'Semifinal A', 'Semifinal B', 'Tomada']);
      for (const [, href] of links) assert.ok(fs.existsSync(path.join(saida, decodeURIComponent(href))), href);

      await pagina.click('#visoes a:nth-child(3)');
      await esperar(async () => (await estado(pagina)).pagina === links[2][1]);
      const antes = await estado(pagina);
      assert.equal(await textoDoQuadro(pagina), await textoDoArquivo(path.join(saida, 'copa_Semifinal B.htm')));
      const hora = await pagina.$eval('#atualizado', (e) => e.textContent);
      assert.match(hora, /^atualizado às \d\d:\d\d:\d\d$/);

      salvar(corrida, versao(24));
      await esperar(() => linhas.split('\n').length > 2);
      const depois = await esperar(async () => {
        const e = await estado(pagina);
        return e.versao !== antes.versao && e.pagina === links[2][1] && e ? e : null;
      });
      assert.equal(depois.atual, 2);
      await esperar(async () => (await textoDoQuadro(pagina)) === (await textoDoArquivo(path.join(saida, 'copa_Semifinal B.htm'))));
      assert.notEqual(await textoDoQuadro(pagina), '');
      assert.match(pagina.url(), /#visao=copa_Semifinal%20B\.htm(&|$)/);

      // Once the final starts the views change: the list follows, and the race that started is shown
      // first.
      salvar(corrida, versao(25));
      const titulos = () => pagina.$$eval('#visoes a', (as) => as.map((a) => a.textContent).join(', '));
      await esperar(async () => (await titulos()) === 'Final A, Geral (Semis), Semifinal A, Semifinal B, Tomada');
      await esperar(async () => (await estado(pagina)).pagina === 'copa_Final%20A.htm');

      // No update for a while: the data may be old, until the next one comes.
      await pagina.evaluate(() => { location.hash += '&velho=0.02'; });
      await esperar(() => pagina.$eval('#aviso', (e) => !e.hidden));
      assert.match(await pagina.$eval('#aviso', (e) => e.textContent), /os dados podem estar desatualizados$/);
      salvar(corrida, versao(26));
      await esperar(() => pagina.$eval('#aviso', (e) => e.hidden));
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    } finally {
      processo.kill('SIGTERM');
      servidor?.close();
    }
  });
}

test('roda pelas visões na ordem dos botões', async () => {
  const saida = exportar('rodar', 32);
  const pagina = await abrir(pathToFileURL(path.join(saida, 'index.htm')).href + '#rodar=0.5&pausa=0.1&rolar=20000');
  const ordem = await pagina.$$eval('#visoes a', (as) => as.map((a) => a.getAttribute('href')));
  assert.equal(ordem.length, 7);
  const vistas = [];
  await esperar(async () => {
    const e = await estado(pagina);
    if (vistas[vistas.length - 1] !== e.pagina) vistas.push(e.pagina);
    return vistas.length >= ordem.length + 2;
  }, 30000, 20);
  const inicio = ordem.indexOf(vistas[0]);
  assert.deepEqual(vistas, vistas.map((_, i) => ordem[(inicio + i) % ordem.length]));
  assert.equal(await pagina.$eval('#bt-rodar', (b) => b.getAttribute('aria-pressed')), 'true');
  // The control on the page stops it.
  await pagina.click('#bt-rodar');
  // A turn already asked for still arrives: stopped, the viewer shows the view it asked for last.
  const parada = await esperar(async () => {
    const e = await estado(pagina);
    return e.pagina === ordem[e.atual] && e.pagina;
  });
  assert.doesNotMatch(pagina.url(), /rodar=/);
  // Stopped, it moves only when told. Every view shown from now on is recorded at each frame (a
  // view stays at least a turn, many frames); "←" asks for the previous view, then "R" turns again,
  // which only a stopped viewer does: the next view comes one turn later. Still turning, the viewer
  // would have gone forward in between, and "R" would have stopped it instead.
  await pagina.evaluate(() => {
    window.vistasDepoisDeParar = [GR_VISOR.estado().pagina];
    const registrar = () => {
      const agora = GR_VISOR.estado().pagina;
      if (agora !== window.vistasDepoisDeParar.at(-1)) window.vistasDepoisDeParar.push(agora);
      requestAnimationFrame(registrar);
    };
    requestAnimationFrame(registrar);
  });
  const anterior = ordem[(ordem.indexOf(parada) + ordem.length - 1) % ordem.length];
  await pagina.keyboard.press('ArrowLeft');
  await esperar(async () => (await estado(pagina)).pagina === anterior);
  await pagina.keyboard.press('r');
  await esperar(async () => (await pagina.evaluate(() => window.vistasDepoisDeParar.length)) >= 3, 30000, 20);
  assert.deepEqual(await pagina.evaluate(() => window.vistasDepoisDeParar), [parada, anterior, parada]);
  assert.equal(await pagina.$eval('#bt-rodar', (b) => b.getAttribute('aria-pressed')), 'true');
  assert.deepEqual(pagina.erros, []);
  await pagina.close();
});

test('rola a página do relatório alta até o fim e volta, parando sempre no topo de uma linha', async () => {
  const saida = exportar('rolar', 32);
  const pagina = await abrir(pathToFileURL(path.join(saida, 'index.htm')).href +
    '#visao=copa_Geral(Semis).htm&pagina=1&pausa=0.2&rolar=3000', 1000, 600);
  const r = await esperar(async () => {
    const paradas = await pagina.evaluate(() => GR_VISOR.paradas.slice());
    const volta = paradas.findIndex((p, i) => i > 0 && p.y === 0);
    return volta > 1 ? paradas.slice(0, volta + 1) : null;
  }, 30000);
  // Tops of the rows, measured here apart from the viewer.
  const medidas = await pagina.evaluate(() => {
    const doc = GR_VISOR.documento();
    const win = doc.defaultView;
    const topos = [...doc.querySelectorAll('tr')].map((tr) => tr.getBoundingClientRect().top + win.scrollY);
    const fim = Math.max(...[...doc.body.children].filter((e) => e.id !== 'gr-folga')
      .map((e) => e.getBoundingClientRect().bottom + win.scrollY));
    return { topos, fim, altura: win.innerHeight };
  });
  assert.ok(medidas.fim > 2 * medidas.altura, 'página alta o bastante');
  const descida = r.slice(0, -1);
  assert.ok(descida.length >= 2);
  for (const p of descida) {
    assert.ok(Math.abs(p.rolagem - p.y) <= 1, `rolou até ${p.y}, está em ${p.rolagem}`);
    assert.ok(medidas.topos.some((t) => Math.abs(t - p.y) <= 1),
      `parada em ${p.y} fora do topo de uma linha: ${JSON.stringify(r)} ${JSON.stringify(medidas)}`);
  }
  for (let i = 1; i < descida.length; ++i) assert.ok(descida[i].y > descida[i - 1].y);
  // The last stop shows the end of the page; then back to the top.
  assert.ok(descida[descida.length - 1].y + medidas.altura >= medidas.fim - 1);
  assert.equal(r[r.length - 1].y, 0);
  assert.deepEqual(pagina.erros, []);
  await pagina.close();
});

test('zoom e aviso de dados antigos', async () => {
  const saida = exportar('zoom', 32);
  const pagina = await abrir(pathToFileURL(path.join(saida, 'index.htm')).href + '#zoom=1.5');
  assert.equal(await pagina.$eval('#zoom', (e) => e.textContent), '150%');
  assert.equal(await pagina.$eval('#quadro iframe', (f) => f.style.transform), 'scale(1.5)');
  await pagina.keyboard.press('+');
  assert.equal(await pagina.$eval('#zoom', (e) => e.textContent), '160%');
  assert.match(pagina.url(), /zoom=1\.6/);
  // A folder written once is not followed: no status, no warning.
  assert.equal(await pagina.$('#aviso'), null);
  await pagina.close();
});
