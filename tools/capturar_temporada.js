// Screenshots of the season explained, for the manual: a season two stages before its end with its
// "Situação" column, its what-if page, the night's summary over the web edition's general view, and
// two share cards of the example event (scaled to half).
//   node tools/capturar_temporada.js [PASTA]   (the exporter and renderer from GR_BIN, default build/dev/bin)
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { abrirNavegador, abrirSite, carregarNoSite } = require('../tests/apps/web/navegador.js');

const raiz = path.resolve(__dirname, '..');
const bin = process.env.GR_BIN || path.join(raiz, 'build/dev/bin');
const temporada = path.join(raiz, 'tests/core/championship/data/temporada');
const evento = path.join(raiz, 'examples/etapa.ini');

(async () => {
  const pasta = path.resolve(process.argv[2] || path.join(raiz, 'docs'));
  const trabalho = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-captura-temporada-'));
  const cli = (...argumentos) => execFileSync(path.join(bin, 'gerador-relatorio-cli'), argumentos, { stdio: 'ignore' });
  // Three stages of five, one discard, a point for the fastest lap.
  cli('campeonato', ...['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(temporada, `${n}.ini`)), '--saida', trabalho,
    '--nome', 'Copa do Clube 2027', '--etapas', '5', '--descartes', '1', '--volta-rapida', '1', '--e-se');
  cli('exportar', evento, '--saida', trabalho, '--cartoes');
  const navegador = await abrirNavegador();
  try {
    const pagina = await navegador.newPage();
    await pagina.setViewport({ width: 1100, height: 400 });
    for (const [arquivo, captura] of [['campeonato.htm', 'campeonato_chances.png'], ['campeonato_e_se.htm', 'campeonato_e_se.png']]) {
      await pagina.goto('file://' + path.join(trabalho, arquivo));
      await pagina.screenshot({ path: path.join(pasta, captura), fullPage: true });
    }
    await pagina.close();

    const site = await abrirSite(navegador, { width: 1280, height: 560 });
    await site.waitForFunction(() => getComputedStyle(document.getElementById('Form_Splash')).visibility === 'hidden');
    await carregarNoSite(site, evento);
    await site.evaluate(() => document.querySelector('#Painel_Auxiliar button[data-visao="-3"]').click());
    await site.waitForFunction(() => !document.getElementById('Resumo').hidden);
    await site.screenshot({ path: path.join(pasta, 'site_resumo.png') });
  } finally {
    await navegador.close();
  }
  for (const [piloto, captura] of [['Sérgio Falcão', 'cartao_1.png'], ['André Assunção', 'cartao_9.png']]) {
    execFileSync('convert', [path.join(trabalho, 'etapa_cartoes', `${piloto}.png`), '-resize', '50%', '-strip',
      path.join(pasta, captura)]);
  }
  fs.rmSync(trabalho, { recursive: true, force: true });
})();
