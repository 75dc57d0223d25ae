// How a report page goes on paper, used as it is by every front end that prints: the window and
// the exporter's PDF run it in the page they print, the web edition in the page of its frame.
// The expression gives { preparar(documento, margemMm), desfazer(documento) }. preparar adds the
// print rules (media print: the page on screen does not change) and gives 'paisagem' when the
// content needs more than a portrait sheet's width, else 'retrato'; '' when there is no body.
// The page's bytes never change: the rules and the table heads exist only while printing.
(function () {
  'use strict';
  const ID_REGRAS = '__gerador_relatorio_impressao';
  // Marks on the live document only, taken off by desfazer.
  const CABECA = 'data-gr-cabeca';
  const GRAFICO = 'data-gr-grafico';
  const TEXTO = 'data-gr-texto';
  const FIM = 'data-gr-fim';
  const PX_POR_MM = 96 / 25.4;
  const A4_MM = [210, 297];

  // Rows and pictures are never cut across sheets and the cells' colours are printed. The break
  // the page puts before its chart only counts on screen: on paper the chart follows the table on
  // the same sheet when it fits, else it starts the next one, whole. The footer never goes alone
  // to a sheet of its own: it and a last table that fits on a sheet are kept together. Cells of
  // the plain-text tables (no line break in them) are never wrapped: the sheet turns instead. The
  // title and header rows, moved into a table head, repeat on every sheet of their table. The
  // last block's bottom margin is dropped: past the sheet's end it made a blank sheet of its own.
  const REGRAS = [
    'tr, td, th, svg, img { break-inside: avoid; page-break-inside: avoid; }',
    '* { -webkit-print-color-adjust: exact !important; print-color-adjust: exact !important; }',
    'div { break-after: auto !important; page-break-after: auto !important; }',
    `table[${GRAFICO}] { break-inside: avoid; page-break-inside: avoid; }`,
    'table + p, p + p { break-before: avoid; page-break-before: avoid; }',
    `table[${TEXTO}] td:not([colspan]) { white-space: nowrap; }`,
    `div[${FIM}] { break-inside: avoid; page-break-inside: avoid; }`,
    'body { margin-bottom: 0 !important; } body > :last-child, body > :last-child > :last-child { margin-bottom: 0 !important; }',
  ].join('\n');

  function filhos(elemento, nome) {
    return Array.from(elemento.children).filter((e) => e.localName === nome);
  }

  function linhasDe(tabela) {
    const linhas = [];
    for (const grupo of tabela.children) {
      if (grupo.localName === 'tr') {
        linhas.push(grupo);
      } else if (grupo.localName === 'tbody') {
        linhas.push(...filhos(grupo, 'tr'));
      }
    }
    return linhas;
  }

  // A header row is drawn with a fixed height; the title row spans the whole table.
  function eCabecalho(linha) {
    return filhos(linha, 'td').some((celula) => /(^|;)\s*height\s*:/.test(celula.getAttribute('style') || ''));
  }
  function eTitulo(linha) {
    const celulas = filhos(linha, 'td');
    return celulas.length === 1 && celulas[0].colSpan > 1;
  }

  // The leading rows that head the table: through its header row when one of the first three
  // rows is one, else the title row alone.
  function cabeca(linhas) {
    const primeiras = linhas.slice(0, 3);
    const ate = primeiras.findIndex(eCabecalho);
    if (ate >= 0 && ate < linhas.length - 1) {
      return linhas.slice(0, ate + 1);
    }
    return linhas.length > 1 && eTitulo(linhas[0]) ? [linhas[0]] : [];
  }

  // Gives the tables that hold a chart.
  function marcarTabelas(documento) {
    const graficos = [];
    for (const tabela of documento.body.querySelectorAll('table')) {
      if (tabela.parentElement.closest('table')) {
        continue; // a table inside another (the chart's positions and names) goes with it
      }
      if (tabela.querySelector('table, svg')) {
        graficos.push(tabela);
        continue;
      }
      const linhas = linhasDe(tabela);
      const celulas = linhas.flatMap((linha) => filhos(linha, 'td')).filter((celula) => celula.colSpan === 1);
      if (!celulas.some((celula) => celula.querySelector('br'))) {
        tabela.setAttribute(TEXTO, '');
      }
      const topo = cabeca(linhas);
      if (topo.length > 0 && !filhos(tabela, 'thead').length) {
        const thead = documento.createElement('thead');
        thead.setAttribute(CABECA, '');
        thead.append(...topo);
        tabela.prepend(thead);
      }
    }
    return graficos;
  }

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

  function regras(documento) {
    let estilo = documento.getElementById(ID_REGRAS);
    if (!estilo) {
      estilo = documento.createElement('style');
      estilo.id = ID_REGRAS;
      (documento.head || documento.documentElement).appendChild(estilo);
    }
    return estilo;
  }

  // The footer and the table before it, when they fit on one sheet, in one block kept whole: a
  // break avoided before the footer alone is not kept when that table has no break of its own
  // left (a box of two rows whose title repeats), and the footer went to a sheet by itself.
  function juntarFim(documento, alturaFolha) {
    const rodape = documento.body.lastElementChild;
    const tabela = rodape && rodape.previousElementSibling;
    if (!rodape || rodape.localName !== 'p' || !tabela || tabela.localName !== 'table') {
      return;
    }
    const altura = rodape.getBoundingClientRect().bottom - tabela.getBoundingClientRect().top;
    if (altura > alturaFolha) {
      return;
    }
    const bloco = documento.createElement('div');
    bloco.setAttribute(FIM, '');
    tabela.before(bloco);
    bloco.append(tabela, rodape);
  }

  function desfazer(documento) {
    const estilo = documento.getElementById(ID_REGRAS);
    if (estilo) {
      estilo.remove();
    }
    for (const bloco of documento.querySelectorAll(`div[${FIM}]`)) {
      bloco.replaceWith(...bloco.childNodes);
    }
    for (const thead of documento.querySelectorAll(`thead[${CABECA}]`)) {
      const tabela = thead.parentElement;
      const corpo = filhos(tabela, 'tbody')[0];
      const linhas = Array.from(thead.children);
      if (corpo) {
        corpo.prepend(...linhas);
      } else {
        thead.after(...linhas);
      }
      thead.remove();
    }
    for (const marca of [GRAFICO, TEXTO]) {
      for (const elemento of documento.querySelectorAll(`[${marca}]`)) {
        elemento.removeAttribute(marca);
      }
    }
    return true;
  }

  function preparar(documento, margemMm) {
    if (!documento.body) {
      return '';
    }
    desfazer(documento);
    const graficos = marcarTabelas(documento);
    // Measured with the rules on screen for a moment, as the sheet will lay the content out.
    const estilo = regras(documento);
    estilo.media = 'all';
    estilo.textContent = REGRAS;
    const paisagem = larguraMinima(documento) > (A4_MM[0] - 2 * margemMm) * PX_POR_MM;
    // A chart kept whole only where a sheet can hold it; a taller one starts where the table ends.
    const alturaFolha = ((paisagem ? A4_MM[0] : A4_MM[1]) - 2 * margemMm) * PX_POR_MM;
    for (const grafico of graficos) {
      if (grafico.getBoundingClientRect().height <= alturaFolha) {
        grafico.setAttribute(GRAFICO, '');
      }
    }
    juntarFim(documento, alturaFolha);
    estilo.media = 'print';
    estilo.textContent =
      `@page { size: A4 ${paisagem ? 'landscape' : 'portrait'}; margin: ${margemMm}mm; }\n${REGRAS}\n`;
    return paisagem ? 'paisagem' : 'retrato';
  }

  return { preparar, desfazer };
})()
