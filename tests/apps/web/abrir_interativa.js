// Opens one interactive page in headless Chromium and checks that it shows its event's first view
// by itself: no file chosen, no box, the first button's view in the frame. Prints that view's
// title; exits 1 otherwise. For the Windows test: the page the launcher wrote under Wine.
'use strict';
const { abrirNavegador, abrirInterativa } = require('./navegador.js');

async function principal(arquivo) {
  const navegador = await abrirNavegador();
  try {
    const pagina = await abrirInterativa(navegador, arquivo);
    const estado = await pagina.evaluate(() => {
      const primeiro = document.querySelector('#Painel_Auxiliar button');
      return {
        caixa: document.getElementById('Caixa').open ? document.getElementById('Caixa_Texto').textContent : null,
        escolhido: document.getElementById('OpenDialog').value,
        titulo: primeiro?.textContent,
        primeira: primeiro?.dataset.visao,
        mostrada: document.getElementById('Browser').dataset.visao,
      };
    });
    if (estado.caixa !== null || estado.escolhido !== '' || estado.primeira === undefined ||
        estado.mostrada !== estado.primeira) {
      throw new Error(`a página não abriu na primeira visão: ${JSON.stringify(estado)}`);
    }
    console.log(`primeira visão mostrada: ${estado.titulo}`);
  } finally {
    await navegador.close();
  }
}

principal(process.argv[2]).catch((erro) => {
  console.error(String(erro && erro.message || erro));
  process.exit(1);
});
