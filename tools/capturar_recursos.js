// Screenshots of the web edition's features for the README: the championship panel and its page,
// and the phone layout (390×844) with its menu closed and open.
//   node tools/capturar_recursos.js [PASTA]
'use strict';
const path = require('node:path');
const { abrirNavegador, abrirSite, carregarNoSite } = require('../tests/web/navegador.js');

const raiz = path.resolve(__dirname, '..');
const temporada = path.join(raiz, 'tests/championship/dados/temporada');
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
    await pagina.screenshot({ path: path.join(pasta, 'site_campeonato_painel.png') });
    await pagina.click('#BT_Campeonato_OK');
    await pagina.waitForFunction(() => document.getElementById('Caixa').open);
    await pagina.click('#Caixa_OK');
    await pagina.waitForFunction(() => !document.getElementById('Caixa').open);
    await pagina.screenshot({ path: path.join(pasta, 'site_campeonato.png') });
    await pagina.close();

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
