// Screenshots of the web edition with an event loaded, at the given widths:
//   node tools/capturar_site.js [EVENTO.INI] [PASTA] [LARGURA...]
'use strict';
const path = require('node:path');
const { abrirNavegador, abrirSite, carregarNoSite } = require('../tests/apps/web/navegador.js');

(async () => {
  const raiz = path.resolve(__dirname, '..');
  const evento = path.resolve(process.argv[2] || path.join(raiz, 'examples/etapa.ini'));
  const pasta = path.resolve(process.argv[3] || path.join(raiz, 'build/web/capturas'));
  const larguras = process.argv.slice(4).map(Number);
  require('node:fs').mkdirSync(pasta, { recursive: true });
  const navegador = await abrirNavegador();
  try {
    for (const largura of larguras.length > 0 ? larguras : [1280, 1024]) {
      const pagina = await abrirSite(navegador, { width: largura, height: largura >= 1280 ? 800 : 768 });
      await carregarNoSite(pagina, evento);
      await new Promise((resolver) => setTimeout(resolver, 2500)); // the splash fades
      const arquivo = path.join(pasta, `site_${largura}.png`);
      await pagina.screenshot({ path: arquivo });
      console.log(arquivo);
      await pagina.close();
    }
  } finally {
    await navegador.close();
  }
})().catch((erro) => {
  console.error(erro);
  process.exit(1);
});
