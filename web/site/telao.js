// The track screen's window: what the site's page sends it (telao_fonte.js) drawn as a leaderboard
// for a TV; the report page itself one key away ("P"), full screen on "F".
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const corpo = $('Classificacao').tBodies[0];
  const quadro = $('Quadro_Telao');
  const pagina = $('Pagina_Telao');
  // Each whole row scrolled after this long; at the end, back to the top.
  const PASSO_MS = 3000;
  // Without news for this long while a file is followed, the time turns red.
  const ANTIGO_MS = 60000;
  let primeira = 0;
  let ultimaNoticia = 0;
  let seguindo = false;

  function celula(linha, classe, texto) {
    const td = linha.insertCell();
    td.className = classe;
    td.textContent = texto;
    return td;
  }

  function mostrar(dados) {
    $('TX_Evento').textContent = dados.evento;
    $('TX_Visao').textContent = dados.titulo;
    $('TX_Hora').textContent = dados.atualizado;
    $('TX_Hora').classList.remove('antigo');
    seguindo = dados.seguindo;
    ultimaNoticia = Date.now();
    corpo.replaceChildren();
    for (const piloto of dados.linhas) {
      const linha = corpo.insertRow();
      celula(linha, 'pos', piloto.posicao);
      celula(linha, 'num', piloto.numero);
      celula(linha, 'piloto', piloto.nome);
      celula(linha, 'voltas', piloto.voltas);
      celula(linha, 'dif', piloto.diferenca);
      const melhor = celula(linha, 'melhor', '');
      const tempo = document.createElement('span');
      tempo.textContent = piloto.melhor;
      if (piloto.cor) {
        tempo.style.background = piloto.cor;
        tempo.style.color = piloto.corTexto;
      }
      melhor.append(tempo);
    }
    const documento = pagina.contentDocument;
    documento.open();
    documento.write(dados.pagina);
    documento.close();
    primeira = 0;
    quadro.scrollTop = 0;
    document.body.dataset.visao = String(dados.visao);
    document.body.dataset.vez = String(Number(document.body.dataset.vez || 0) + 1);
  }

  // As many rows as fit are shown; the rest come by one whole row at a time.
  function rolar() {
    const linhas = corpo.rows;
    const cabecalho = $('Classificacao').tHead.offsetHeight;
    if (linhas.length > 0 && pagina.hidden && quadro.scrollHeight > quadro.clientHeight) {
      const noFim = quadro.scrollTop + quadro.clientHeight >= quadro.scrollHeight - 1;
      primeira = noFim ? 0 : Math.min(primeira + 1, linhas.length - 1);
      quadro.scrollTo({ top: primeira === 0 ? 0 : linhas[primeira].offsetTop - cabecalho, behavior: 'smooth' });
    }
    if (seguindo && Date.now() - ultimaNoticia > ANTIGO_MS) {
      $('TX_Hora').classList.add('antigo');
    }
  }

  window.addEventListener('message', (evento) => {
    if (evento.source === window.opener && evento.data && evento.data.tipo === 'telao') {
      mostrar(evento.data);
    }
  });
  document.addEventListener('keydown', (evento) => {
    const tecla = evento.key.toLowerCase();
    if (tecla === 'p') {
      pagina.hidden = !pagina.hidden;
    } else if (tecla === 'f') {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        document.documentElement.requestFullscreen().catch(() => {});
      }
    }
  });
  setInterval(rolar, PASSO_MS);
  // Ready: the page that opened this window sends what it shows.
  window.opener?.postMessage({ tipo: 'telao-pronto' }, '*');
})();
