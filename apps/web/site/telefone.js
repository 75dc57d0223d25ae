// Phones and tablets: below 700 px (estilo.css) the commands fold behind "Menu" and the views are
// chosen from a list; this keeps that list and the menu in step with the window.
'use strict';

(function () {
  const J = window.Janela;
  const BT_Menu = document.getElementById('BT_Menu');
  const CB_Visoes = document.getElementById('CB_Visoes');
  const Comandos = document.getElementById('Comandos');
  const Painel_Auxiliar = document.getElementById('Painel_Auxiliar');
  const estreita = window.matchMedia('(max-width: 699px)');

  function abrirMenu(aberto) {
    Comandos.classList.toggle('aberto', aberto);
    BT_Menu.setAttribute('aria-expanded', String(aberto));
  }

  // The list holds the view buttons, the one on show selected; "—" while a championship is on show.
  function atualizarLista() {
    const botoes = Array.from(Painel_Auxiliar.querySelectorAll('button'));
    const atual = botoes.find((botao) => botao.classList.contains('atual'));
    const opcoes = botoes.map((botao) => new Option(botao.textContent, botao.dataset.visao));
    if (!atual && botoes.length > 0) {
      opcoes.unshift(new Option('—', ''));
    }
    CB_Visoes.replaceChildren(...opcoes);
    CB_Visoes.value = atual ? atual.dataset.visao : '';
    CB_Visoes.disabled = botoes.length === 0;
  }

  BT_Menu.addEventListener('click', () => abrirMenu(!Comandos.classList.contains('aberto')));
  CB_Visoes.addEventListener('change', () => {
    const botao = Array.from(Painel_Auxiliar.querySelectorAll('button')).find((b) => b.dataset.visao === CB_Visoes.value);
    botao?.click();
  });
  // A command chosen from the menu closes it, so the page is seen at once.
  Comandos.addEventListener('click', (evento) => {
    if (estreita.matches && evento.target instanceof HTMLButtonElement) {
      abrirMenu(false);
    }
  });
  // On a narrow screen the page's text, 10 to 12 px as printed, is read at 16 px: wider tables then
  // scroll inside the frame. The chart's positions and legend keep one line per row at the rows'
  // 22 px, so that each name stays beside its position, and the chart keeps a readable width. On
  // screen only: print and the page's bytes are untouched.
  const ID_TELEFONE = '__gerador_relatorio_telefone';
  const REGRAS_TELEFONE =
    'td, p, font { font-size: 16px !important; }\n' +
    'table table td { white-space: nowrap; line-height: 18px; }\n' +
    'td > svg { min-width: 180px; }\n';
  function ajustarPagina() {
    const documento = J.quadro.contentDocument;
    if (!documento || !documento.documentElement) {
      return;
    }
    let regras = documento.getElementById(ID_TELEFONE);
    if (!estreita.matches) {
      regras?.remove();
      return;
    }
    if (!regras) {
      regras = documento.createElement('style');
      regras.id = ID_TELEFONE;
      regras.media = 'screen';
      regras.textContent = REGRAS_TELEFONE;
      (documento.head || documento.documentElement).appendChild(regras);
    }
  }

  estreita.addEventListener('change', () => {
    abrirMenu(false);
    ajustarPagina();
  });
  J.aoMudar.push(atualizarLista, ajustarPagina);
  atualizarLista();
})();
