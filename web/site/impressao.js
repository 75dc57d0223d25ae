// "Imprimir": the page on show through the browser's print dialog, with the print rules of the
// program's PDF: A4 with 10 mm margins, rows and pictures never cut across sheets, backgrounds (the
// lane colours) printed, landscape when the content is wider than a portrait sheet.
'use strict';

(function () {
  const J = window.Janela;
  const ID_REGRAS = '__gerador_relatorio_impressao';
  const MARGEM_MM = 10;
  const PX_POR_MM = 96 / 25.4;
  const LARGURA_UTIL_RETRATO = (210 - 2 * MARGEM_MM) * PX_POR_MM;
  const REGRAS =
    'tr, td, th, svg, img { break-inside: avoid; page-break-inside: avoid; }\n' +
    '* { -webkit-print-color-adjust: exact !important; print-color-adjust: exact !important; }\n';

  // Width in CSS pixels the content needs at least: laid out one pixel wide for a moment, what
  // sticks out is what it needs.
  function larguraMinima(documento) {
    const raiz = documento.documentElement;
    const antes = raiz.style.width;
    raiz.style.width = '1px';
    const faixa = documento.createRange();
    faixa.selectNodeContents(documento.body);
    let direita = faixa.getBoundingClientRect().right;
    for (const elemento of documento.body.querySelectorAll('*')) {
      direita = Math.max(direita, elemento.getBoundingClientRect().right);
    }
    const margem = parseFloat(documento.defaultView.getComputedStyle(documento.body).marginRight) || 0;
    raiz.style.width = antes;
    return Math.ceil(direita + margem + documento.defaultView.scrollX);
  }

  // The rules for print media only: the page on screen is unchanged.
  function incluirRegras(documento) {
    const paisagem = larguraMinima(documento) > LARGURA_UTIL_RETRATO;
    let regras = documento.getElementById(ID_REGRAS);
    if (!regras) {
      regras = documento.createElement('style');
      regras.id = ID_REGRAS;
      regras.media = 'print';
      (documento.head || documento.documentElement).appendChild(regras);
    }
    regras.textContent = `@page { size: A4 ${paisagem ? 'landscape' : 'portrait'}; margin: ${MARGEM_MM}mm; }\n${REGRAS}`;
    return paisagem;
  }

  document.getElementById('BT_Imprimir').addEventListener('click', () => J.enfileirar(async () => {
    const documento = J.quadro.contentDocument;
    if (!documento.body) {
      await J.caixa('a página em exibição não tem conteúdo para imprimir');
      return;
    }
    J.quadro.dataset.folha = incluirRegras(documento) ? 'paisagem' : 'retrato';
    J.quadro.contentWindow.print();
  }));
})();
