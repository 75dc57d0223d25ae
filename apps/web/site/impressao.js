// "Imprimir": the page on show through the browser's print dialog, with the print style the window
// uses for its PDF (the module's impressao(): one script, the same in both). Ctrl+P, in the window
// or in the page, prints the same; only the page is printed, never the panel around it.
'use strict';

(function () {
  const J = window.Janela;
  let estilo = null;

  // The print style's functions, { preparar, desfazer }, and the sheet's margin.
  async function estiloDeImpressao() {
    if (!estilo) {
      const impressao = (await J.geradorPronto).impressao();
      // The script is an expression: evaluated once, it gives the two functions.
      const funcoes = new Function(`return (${impressao.script}\n);`)();
      estilo = { ...funcoes, margemMm: impressao.margemFolhaMm };
    }
    return estilo;
  }

  async function imprimir() {
    const documento = J.quadro.contentDocument;
    const { preparar, desfazer, margemMm } = await estiloDeImpressao();
    const folha = documento.body ? preparar(documento, margemMm) : '';
    if (!folha) {
      await J.caixa('a página em exibição não tem conteúdo para imprimir');
      return;
    }
    J.quadro.dataset.folha = folha;
    const janela = J.quadro.contentWindow;
    janela.addEventListener('afterprint', () => desfazer(documento), { once: true });
    janela.print();
  }

  const BT_Imprimir = document.getElementById('BT_Imprimir');
  BT_Imprimir.addEventListener('click', () => J.enfileirar(imprimir));

  // Ctrl+P (Cmd+P) prints what the button prints, wherever the focus is; with nothing to print it
  // does nothing, as the button then does.
  function atalho(evento) {
    if ((evento.ctrlKey || evento.metaKey) && !evento.altKey && evento.key.toLowerCase() === 'p') {
      evento.preventDefault();
      if (!BT_Imprimir.disabled && !document.querySelector('dialog[open]')) {
        BT_Imprimir.click();
      }
    }
  }
  document.addEventListener('keydown', atalho);
  // Writing a page into the frame takes its listeners away: the key is watched again after each
  // (adding the same listener twice adds it once).
  J.aoMudar.push(() => J.quadro.contentDocument.addEventListener('keydown', atalho));
})();
