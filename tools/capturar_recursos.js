// Screenshots of the web edition's features for the README: the championship panel and its page,
// the track screen at 1920×1080 and 1280×720 (the site's window, with its report page and the
// analysis at 1920×1080, and the exporter's index.htm), the one-file interactive page alone on a
// phone, and the phone layout (390×844), menu closed and open.
//   node tools/capturar_recursos.js [PASTA]   (the exporter from GR_BIN, default build/dev/bin)
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { abrirNavegador, abrirInterativa, abrirSite, abrirTelao, carregarNoSite } = require('../tests/apps/web/navegador.js');

const raiz = path.resolve(__dirname, '..');
const temporada = path.join(raiz, 'tests/core/championship/data/temporada');
const evento = path.join(raiz, 'examples/etapa.ini');

// The splash fades on its own; screenshots wait for it to be gone.
function semSplash(pagina) {
  return pagina.waitForFunction(() => getComputedStyle(document.getElementById('Form_Splash')).visibility === 'hidden');
}

(async () => {
  const pasta = path.resolve(process.argv[2] || path.join(raiz, 'docs'));
  const navegador = await abrirNavegador();
  try {
    const pagina = await abrirSite(navegador, { width: 1280, height: 800 });
    await pagina.evaluate(() => localStorage.clear());
    await semSplash(pagina);
    await pagina.click('#BT_Campeonato');
    await (await pagina.$('#AddDialog')).uploadFile(...['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(temporada, `${n}.ini`)));
    await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
    // Two classes, the records and the pilots' pages.
    const classes = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'gr-captura-')), 'classes.csv');
    fs.writeFileSync(classes, 'Piloto;Classe\r\nAna Paula;Pro\r\nCarla "Turbo";Pro\r\n"Bruno; o Rápido";Pro\r\n' +
      'Davi & Cia;Novatos\r\nFábio;Novatos\r\nFabio;Novatos\r\nÉdson Müller;Novatos\r\n');
    await (await pagina.$('#ClassesDialog')).uploadFile(classes);
    await pagina.waitForFunction(() => document.getElementById('ED_Classes').value === 'classes.csv');
    await pagina.click('#CK_Recordes');
    await pagina.click('#CK_Pilotos');
    await pagina.screenshot({ path: path.join(pasta, 'site_campeonato_painel.png') });
    await pagina.click('#BT_Campeonato_OK');
    await pagina.waitForFunction(() => document.getElementById('Caixa').open);
    await pagina.click('#Caixa_OK');
    await pagina.waitForFunction(() => !document.getElementById('Caixa').open);
    await pagina.screenshot({ path: path.join(pasta, 'site_campeonato.png') });
    await pagina.close();

    // The track screen at a TV's 1920×1080 and at 1280×720, with the big example.
    const principal = await abrirSite(navegador, { width: 1280, height: 800 });
    await carregarNoSite(principal, path.join(raiz, 'examples/grande.ini'));
    const telao = await abrirTelao(navegador, () => principal.click('#BT_Telao'));
    for (const [largura, altura] of [[1280, 720], [1920, 1080]]) {
      await telao.setViewport({ width: largura, height: altura });
      await telao.waitForFunction((l) => window.innerWidth === l, { polling: 50 }, largura);
      await telao.screenshot({ path: path.join(pasta, `telao_${largura}x${altura}.png`) });
    }
    // At 1920×1080: the report page ("P") across the screen, and the analysis, which has no
    // leaderboard, as its page.
    const escalaMudou = (antes) => telao.waitForFunction((e) => document.body.dataset.escala !== undefined &&
      document.body.dataset.escala !== e && !document.getElementById('Pagina_Telao').hidden, { polling: 50 }, antes);
    await telao.keyboard.press('p');
    await escalaMudou(undefined);
    await telao.screenshot({ path: path.join(pasta, 'telao_1920x1080_pagina.png') });
    await telao.keyboard.press('p');
    const antes = await telao.evaluate(() => document.body.dataset.escala);
    await principal.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
      .find((b) => b.textContent === 'Análise').click());
    await telao.waitForFunction(() => document.body.dataset.visao === '-5', { polling: 50 });
    await escalaMudou(antes);
    await telao.screenshot({ path: path.join(pasta, 'telao_1920x1080_analise.png') });
    await telao.close();
    await principal.close();

    // The exporter's index page, opened from the disk: the general view at 1920×1080 (full screen
    // on a TV) and the qualifying, longer than the screen, at 1280×720.
    const saida = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-captura-'));
    try {
      const bin = process.env.GR_BIN || path.join(raiz, 'build/dev/bin');
      execFileSync(path.join(bin, 'gerador-relatorio-cli'), ['exportar', path.join(raiz, 'examples/grande.ini'), '--saida', saida,
        '--indice'], { stdio: 'ignore' });
      for (const [nome, visao, largura, altura] of [['telao.png', 'grande_Geral%28Finais%29.htm', 1920, 1080],
        ['indice_1280x720.png', 'grande_Tomada.htm', 1280, 720]]) {
        const indice = await navegador.newPage();
        await indice.setViewport({ width: largura, height: altura });
        await indice.goto(`file://${saida}/index.htm#visao=${visao}`);
        await indice.waitForFunction(() => window.GR_VISOR && GR_VISOR.estado().placar &&
          GR_VISOR.estado().classificacao.cabem > 0, { polling: 50 });
        await indice.screenshot({ path: path.join(pasta, nome) });
        await indice.close();
      }
    } finally {
      fs.rmSync(saida, { recursive: true, force: true });
    }

    // The one-file interactive page alone in a folder, on a phone.
    const sozinha = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-captura-'));
    try {
      const bin = process.env.GR_BIN || path.join(raiz, 'build/dev/bin');
      execFileSync(path.join(bin, 'gerador-relatorio-cli'), ['exportar', evento, '--saida', sozinha, '--interativa'],
        { stdio: 'ignore', env: { ...process.env, GERADOR_RELATORIO_WEB: path.join(raiz, 'build/web/site') } });
      for (const nome of fs.readdirSync(sozinha).filter((n) => n !== 'etapa.html')) {
        fs.rmSync(path.join(sozinha, nome));
      }
      const interativa = await abrirInterativa(navegador, path.join(sozinha, 'etapa.html'),
        { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
      await semSplash(interativa);
      await interativa.screenshot({ path: path.join(pasta, 'interativa_telefone.png') });
      await interativa.close();
    } finally {
      fs.rmSync(sozinha, { recursive: true, force: true });
    }

    const telefone = await abrirSite(navegador, { width: 390, height: 844, deviceScaleFactor: 1 });
    await carregarNoSite(telefone, evento);
    await semSplash(telefone);
    await telefone.screenshot({ path: path.join(pasta, 'site_telefone.png') });
    await telefone.click('#BT_Menu');
    await telefone.screenshot({ path: path.join(pasta, 'site_telefone_menu.png') });
    await telefone.close();
  } finally {
    await navegador.close();
  }
})().catch((erro) => {
  console.error(erro);
  process.exit(1);
});
